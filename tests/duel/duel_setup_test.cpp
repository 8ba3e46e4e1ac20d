/*
 * Checks the duel setup form's validation: whole server addresses, the per-keystroke filters of
 * the address and port fields, port parsing, and the combined check that picks which refusal to
 * show.
 */
#include "duel/duel_setup.h"

#include <gtest/gtest.h>

namespace klondar::duel {
namespace {

TEST(DuelSetup, ServerAddressNeedsFourGroupsOfOneToThreeDigits) {
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {
      {"127.0.0.1", true},   {"192.168.100.255", true}, {"0.0.0.0", true},   {"127.0.0.", false},
      {"127.0.0.1.", false}, {"1.2.3.4.5", false},      {".1.2.3", false},   {"1..2.3", false},
      {"1234.0.0.1", false}, {"127.0.0", false},        {"", false},         {"256.0.0.1", false},
      {"999.1.1.1", false},  {"1.2.3.a", false},        {"1.2.3.-4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsServerAddress(c.text), c.accepted) << c.text;
}

TEST(DuelSetup, FieldFiltersKeepOnlyTheirCharacters) {
  EXPECT_TRUE(IsAddressFieldText("127.0.0.1"));
  // Empty text passes so the field can be cleared, while anything but digits and dots, even a
  // trailing space, fails.
  EXPECT_TRUE(IsAddressFieldText(""));
  EXPECT_FALSE(IsAddressFieldText("127.0.0.1 "));
  EXPECT_FALSE(IsAddressFieldText("localhost"));
  EXPECT_TRUE(IsPortFieldText("25666"));
  EXPECT_FALSE(IsPortFieldText("25.66"));
  EXPECT_FALSE(IsPortFieldText("-1"));
}

TEST(DuelSetup, PortIsOneTo65535) {
  EXPECT_EQ(ParsePort("25666"), 25666);
  EXPECT_EQ(ParsePort("1"), 1);
  EXPECT_EQ(ParsePort("65535"), 65535);
  EXPECT_EQ(ParsePort("00080"), 80);
  // Leading zeros are dropped, as "00080" gives 80; an empty text, zero, anything above 65535 and
  // a letter all give no port.
  for (const char* bad : {"", "0", "65536", "99999", "123456", "8o"}) {
    EXPECT_FALSE(ParsePort(bad)) << bad;
  }
}

TEST(DuelSetup, AddressIsTestedOnlyForTheClientAndBeforeThePort) {
  EXPECT_EQ(CheckDuelSetup(Side::kServer, "", "25666"), SetupRefusal::kNone);
  EXPECT_EQ(CheckDuelSetup(Side::kServer, "", ""), SetupRefusal::kIncorrectPort);
  EXPECT_EQ(CheckDuelSetup(Side::kClient, "127.0.0.1", "25666"), SetupRefusal::kNone);
  // The client's address is tested before the port, so with both fields bad the address refusal
  // wins; the server ignores its address even when empty.
  EXPECT_EQ(CheckDuelSetup(Side::kClient, "127.0.0.", ""), SetupRefusal::kIncorrectAddress);
  EXPECT_EQ(CheckDuelSetup(Side::kClient, "127.0.0.1", ""), SetupRefusal::kIncorrectPort);
}

}  // namespace
}  // namespace klondar::duel
