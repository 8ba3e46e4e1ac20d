/*
 * Checks the fixed-width cp1251 member record of the club file and its parser against literal
 * records. Each ClubMember is formatted, compared byte for byte, parsed back, and compared field
 * by field with what the columns can hold. A second test damages one column at a time and expects
 * the parser, and the top-ten entry parser, to refuse each. The last test covers password
 * matching, which pads the typed text to five characters.
 */
#include "storage/club_records.h"

#include <gtest/gtest.h>

#include "storage/cp1251.h"

namespace klondar::storage {
namespace {

// Each case gives the member, the exact record and the member read back. readBack differs from
// member where the record cannot hold the value as given: a name or password is cut, a rating is
// capped or rounded, or CR LF becomes two spaces.
TEST(ClubRecords, MemberRecordLayout) {
  const struct {
    ClubMember member;
    std::string record;  // cp1251
    ClubMember readBack;
  } cases[] = {
      {{"Ivan", 0.5, 3, -40, "ab"},
       "Ivan                  0,500000      3    -40408409343343343",
       {"Ivan", 0.5, 3, -40, "ab"}},
      {{"Вася", -12.345678, 1234567, 999999, ""},
       Utf8ToCp1251("Вася") + "                -12,3456781234567 999999343343343343343",
       {"Вася", -12.345678, 1234567, 999999, ""}},
      // Cut to the columns: name 20, rating to 99.99, password 5.
      {{"A name longer than twenty", 150.0, 12, 0, "toolongpw"},
       "A name longer than t 99,990000     12      0427422422419422",
       {"A name longer than t", 99.99, 12, 0, "toolo"}},
      {{"Ivan\r\nX", 0, 0, 0, ""},
       "Ivan  X               0,000000      0      0343343343343343",
       {"Ivan  X", 0, 0, 0, ""}},
      {{"x", 0.0000004, 0, 0, "12345"},
       "x                     0,000000      0      0360361362363364",
       {"x", 0.0, 0, 0, "12345"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    const std::string record = FormatMemberRecord(c.member);
    // The width is asserted first, so a record of the wrong size stops the test instead of giving
    // a long byte mismatch.
    ASSERT_EQ(record.size(), kMemberRecordWidth);
    EXPECT_EQ(record, c.record);
    // The formatted bytes are parsed, not the literal; the equality above already ties the two
    // together, so this checks writer and reader as a pair.
    const std::optional<ClubMember> read = ParseMemberRecord(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, c.readBack.name);
    // Doubles are compared exactly: six decimals must give back the given value, e.g. 0,500000
    // reads as 0.5 and 99,990000 as 99.99.
    EXPECT_EQ(read->rating, c.readBack.rating);
    EXPECT_EQ(read->games, c.readBack.games);
    EXPECT_EQ(read->runningTotal, c.readBack.runningTotal);
    EXPECT_EQ(read->password, c.readBack.password);
  }
}

// Starts from one record known to parse and changes a single column with `with`, so each refusal
// comes from that change alone. Offsets used: name at 0 (20 wide), rating at 20 (10), games at 30
// (7), total at 37 (7), password at 44 as five three-digit codes, 59 characters in all.
TEST(ClubRecords, OnlyTheWrittenFormIsARecord) {
  const std::string good = "Ivan                  0,500000      3    -40408409343343343";
  ASSERT_TRUE(ParseMemberRecord(good));
  const auto with = [&](std::size_t at, std::string_view text) {
    std::string r = good;
    r.replace(at, text.size(), text);
    return r;
  };
  for (const std::string& bad : {
           good.substr(1),                 // 58 characters
           good + " ",                     // 60
           with(20, "  0.500000"),         // a point, not a comma
           with(20, " 00,500000"),         // a leading zero
           with(20, "  0,50000 "),         // five decimals
           with(20, "100,000000"),         // above 99.99
           with(20, " -0,000000"),         // minus zero
           with(30, "000000003"),          // games with leading zeros
           with(30, "     -1"),            // negative games
           with(37, "x"),                  // column 38 is a space
           with(38, "  -0 0"),             // a space inside the total
           with(44, "999"),                // a password code beyond 255
           with(44, "31a"),                // a password digit that is not one
           std::string(kEmptyMemberPlace)  // the empty place is no member
       }) {
    // Streaming bad puts the altered record into the failure message.
    EXPECT_FALSE(ParseMemberRecord(bad)) << bad;
  }
  // Top-ten entries likewise take only the written form: a leading zero is refused, and so is a
  // line one character short.
  EXPECT_TRUE(ParseTopTenEntry("Ivan                  1200"));
  EXPECT_FALSE(ParseTopTenEntry("Ivan                 01200"));
  EXPECT_FALSE(ParseTopTenEntry("Ivan                  120"));
}

// The typed text is padded to five characters and compared exactly. Trailing spaces therefore
// match, but extra letters, another case or an empty entry do not.
TEST(ClubRecords, PasswordCheckPadsToFiveCharacters) {
  const ClubMember member{"Ivan", 0, 0, 0, "ab"};
  EXPECT_TRUE(MemberPasswordMatches(member, "ab"));
  EXPECT_TRUE(MemberPasswordMatches(member, "ab   "));
  EXPECT_FALSE(MemberPasswordMatches(member, "abc"));
  EXPECT_FALSE(MemberPasswordMatches(member, "AB"));
  EXPECT_FALSE(MemberPasswordMatches(member, ""));
  // A six-letter Cyrillic password is kept only to five letters, so those five match and an
  // encode/decode round trip returns them.
  const ClubMember cyrillic{"Ivan", 0, 0, 0, "пароль"};
  EXPECT_TRUE(MemberPasswordMatches(cyrillic, "парол"));
  EXPECT_EQ(DecodeMemberPassword(EncodeMemberPassword("пароль")), "парол");
}

}  // namespace
}  // namespace klondar::storage
