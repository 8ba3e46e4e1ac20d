// The account operations' forms and replies on stored bodies, the form encoding and the
// country tables.
#include "online/account_operations.h"

#include <gtest/gtest.h>

#include <set>

#include "online/countries.h"

namespace klondar::online {
namespace {

// The form lists its fields in a fixed order ending with R04 to R06, which go out as 0 when unset;
// the non-ASCII city bytes and '@' are percent-escaped. A reply containing "is", even after "ok",
// means the nick is taken, "ok" alone means the account was created, and anything else means
// failure.
TEST(AccountOperations, CreatingAnAccount) {
  TVelUser user;
  user.Nick = "Anna";
  user.Pw = "secret";
  user.City = "Томск";
  user.Country1 = "Russia";
  user.Country2 = "1-001";
  user.Sex = 'W';
  user.EMail = "a@b.ru";
  user.DateR = "12.12.2026";
  user.R01 = user.R02 = user.R03 = "xxx";
  EXPECT_EQ(EncodeForm(CreateAccountForm(user)),
            "nick=Anna&pw=secret&city=%D2%EE%EC%F1%EA&country1=Russia&country2=1-001&sex=W&"
            "email=a%40b.ru&dater=12.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0");
  EXPECT_EQ(ReadCreateAccountReply("ok"), CreateResult::kCreated);
  EXPECT_EQ(ReadCreateAccountReply("ok is"), CreateResult::kNickTaken);
  EXPECT_EQ(ReadCreateAccountReply("is"), CreateResult::kNickTaken);
  EXPECT_EQ(ReadCreateAccountReply("error"), CreateResult::kFailed);
}

// An accepted reply is space-separated between '$' signs; the sex word becomes its first letter
// and the counters are read as numbers. Every call resets the user first, so old City, date and
// R04 values are gone even when the reply is refused. Replies are refused for "no", for too few
// fields, and for a non-number where R04 stands.
TEST(AccountOperations, ReadingAnAccountResetsItFirst) {
  TVelUser user;
  user.City = "Old";
  user.R04 = 99;
  ASSERT_TRUE(ReadAccountReply(
      "$\xD2\xEE\xEC\xF1\xEA Russia 1-001 Woman a@b.ru 12.12.2026 xxx xxx xxx 35 0 0$", user));
  EXPECT_EQ(user.City, "Томск");
  EXPECT_EQ(user.Sex, 'W');
  EXPECT_EQ(user.DateR, "12.12.2026");
  EXPECT_EQ(user.R04, 35);

  for (const char* refused : {"no", "", "$Tomsk Russia$", "$a b c d e f g h i x 0 0$"}) {
    EXPECT_FALSE(ReadAccountReply(refused, user)) << refused;
    EXPECT_EQ(user.City, "#");
    EXPECT_EQ(user.DateR, "00.00.0000");
    EXPECT_EQ(user.R04, 0);
  }
}

// Contact fields are '~'-separated between '$' signs, and an empty field stays empty. When saving,
// '$' and '~' in the text become spaces, so "$5 ~ a game" is sent as " 5   a game".
TEST(AccountOperations, ContactDetails) {
  const std::optional<TInfo14> info =
      ReadInfoReply("$Anna~~I like cards~+7 900~a@b~site~skype~ok~vk~tg~fb~tw~in~yt$");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Name1, "Anna");
  EXPECT_EQ(info->Name2, "");
  EXPECT_EQ(info->About, "I like cards");
  EXPECT_EQ(info->WebSite, "site");
  EXPECT_EQ(info->Skype, "skype");
  EXPECT_EQ(info->YouTube, "yt");
  EXPECT_FALSE(ReadInfoReply("no"));

  TInfo14 mine;
  mine.About = "$5 ~ a game";
  const FormFields form = SaveInfoForm("Anna", "secret", mine);
  EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"nick", "Anna"}));
  EXPECT_EQ(form[1].first, "pw");
  EXPECT_EQ(form[3].first, "namei");
  EXPECT_EQ(form[5], (std::pair<std::string, std::string>{"about", " 5   a game"}));
  EXPECT_EQ(form.back().first, "youtube");
}

// Bytes outside plain text, including the zero byte, are escaped, and a space goes out as %20, not
// '+'.
TEST(AccountOperations, APhotoTravelsAsItsBytes) {
  const std::string jpeg("\xFF\xD8\x00 a", 5);
  EXPECT_EQ(UploadPhotoBody("Anna", "pw 1", jpeg), "nick=Anna&pw=pw%201&photo=%FF%D8%00%20a");
}

// Continents 1 to 6 have 49, 52, 36, 15, 24 and 55 entries. Each starts with an "Unknown" slot,
// which the wire checks skip. Wire names have no spaces, are at most 30 characters long, and are
// unique across all continents.
TEST(Countries, SixContinentsWithTheirWireCodes) {
  const std::size_t sizes[] = {49, 52, 36, 15, 24, 55};
  std::set<std::string> wires;
  for (int continent = 1; continent <= kContinents; ++continent) {
    const auto countries = ContinentCountries(continent);
    ASSERT_EQ(countries.size(), sizes[continent - 1]) << ContinentName(continent);
    EXPECT_STREQ(countries[0].english, "Unknown");
    for (std::size_t i = 1; i < countries.size(); ++i) {
      const std::string wire = countries[i].wire;
      EXPECT_EQ(wire.find(' '), std::string::npos) << wire;
      EXPECT_LE(wire.size(), 30u) << wire;
      EXPECT_TRUE(wires.insert(wire).second) << "twice: " << wire;
    }
  }
  EXPECT_STREQ(ContinentCountries(1)[1].wire, "Russia");
  EXPECT_STREQ(ContinentCountries(1)[1].russian, "Россия");
  EXPECT_STREQ(ContinentCountries(1)[7].wire, "Bosnia_Herz.");
  EXPECT_STREQ(ContinentCountries(3)[34].wire, "USA");
  EXPECT_STREQ(ContinentCountries(4)[7].wire, "Falkland_Isl.");
  EXPECT_STREQ(ContinentCountries(6)[24].wire, "Cote_Divoire");
  EXPECT_STREQ(ContinentCountries(2)[14].wire, "Hong_Kong");
  EXPECT_TRUE(ContinentCountries(7).empty());

  // A place is written as continent, dash and a three-digit index, and the index must fall inside
  // that continent: 6-054 is the last of 55 entries, so 6-055 is refused. Writing pads the index,
  // so {3, 7} becomes "3-007".
  EXPECT_EQ(ReadCountryPlace("6-054")->index, 54);
  for (const char* bad : {"6-055", "7-001", "1001", "1-01", "x-001", ""}) {
    EXPECT_FALSE(ReadCountryPlace(bad)) << bad;
  }
  EXPECT_EQ(WriteCountryPlace({3, 7}), "3-007");
  EXPECT_EQ(WriteCountryPlace({2, 51}), "2-051");
}

}  // namespace
}  // namespace klondar::online
