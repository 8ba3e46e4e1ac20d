/*
 * Checks the hello texts each side sends on connecting, carrying a name padded with spaces to a
 * fixed field, and the one-line chat text with its cut and character conversion.
 */
#include "duel/handshake.h"

#include <gtest/gtest.h>

namespace klondar::duel {
namespace {

TEST(Handshake, TextsCarryGameProtocolAndTheNameField) {
  // The name is padded with spaces to 20 characters: "Anna" gets 16 and "Boris" 15.
  EXPECT_EQ(FormatClientHello("Anna"), "vel3725connect1Anna                ");
  EXPECT_EQ(FormatServerHello("Boris"), "connect2Boris               ");
  // A second argument replaces the two characters after "vel": 5 is written as "05".
  EXPECT_EQ(FormatClientHello("Anna", 5).substr(0, 7), "vel0525");
  // Cyrillic names travel as one cp1251 byte a letter.
  EXPECT_EQ(FormatServerHello("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"),
            "connect2\xC8\xE2\xE0\xED" + std::string(16, ' '));
}

TEST(Handshake, NameComesBackWithoutItsFillingAndWholeWhenItFillsTheField) {
  const std::string full = "Konstantin Aleksandr";  // 20 characters
  ASSERT_EQ(full.size(), kNameWidth);
  const struct {
    std::string name;
  } cases[] = {{"Anna"}, {"Ivan Petrov"}, {full}, {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"}};
  // A 20-character name leaves no filling, so reading must not expect trailing spaces.
  for (const auto& c : cases) {
    const Parsed<std::string> fromClient = ParseClientHello(FormatClientHello(c.name));
    const Parsed<std::string> fromServer = ParseServerHello(FormatServerHello(c.name));
    ASSERT_TRUE(fromClient) << fromClient.refusal;
    ASSERT_TRUE(fromServer) << fromServer.refusal;
    EXPECT_EQ(*fromClient.value, c.name);
    EXPECT_EQ(*fromServer.value, c.name);
  }
}

TEST(Handshake, ServerRefusesEveryFieldThatDoesNotMatch) {
  const std::string name(20, 'x');
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "not a handshake"},
      {"vel3725conn", "not a handshake"},
      {"Vel3725connect1" + name, "not a handshake"},
      {"vel3825connect1" + name, "another game"},
      {"vel3724connect1" + name, "another protocol"},
      {"vel3725connect2" + name, "not a handshake"},
      {"vel3725connect1" + name + "t100", "a name field of 24 characters, not 20"},
      {"vel3725connect1Anna", "a name field of 4 characters, not 20"},
      {"vel3725connect1" + std::string(20, ' '), "an empty name"},
      {"vel3725connect1Anna\n" + std::string(15, ' '), "a control character in the name"},
  };
  // A changed first digit pair gives "another game" and a changed second pair "another protocol";
  // the field is everything after "connect1", so glued bytes such as "t100" make it 24 characters
  // long.
  for (const auto& c : cases) {
    const Parsed<std::string> parsed = ParseClientHello(c.text);
    EXPECT_FALSE(parsed) << c.text;
    EXPECT_EQ(parsed.refusal, c.reason) << c.text;
  }
  EXPECT_EQ(ParseServerHello("connect1" + name).refusal, "not a reply");
}

TEST(Chat, TextIsCutToFifteenAndReadBackOnOneLine) {
  EXPECT_EQ(FormatChat("hello"), "shello");
  // Only 15 characters follow the "s": of the 18 given, "fgh" is dropped.
  EXPECT_EQ(FormatChat("0123456789abcdefgh"), "s0123456789abcde");
  EXPECT_EQ(*ParseChat("s\xCF\xF0\xE8\xE2\xE5\xF2").value,
            "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");  // "Привет"
  // CR and LF each become one space, keeping the text on one line.
  EXPECT_EQ(*ParseChat("sa\r\nb").value, "a  b");
  EXPECT_FALSE(ParseChat("t100"));
}

}  // namespace
}  // namespace klondar::duel
