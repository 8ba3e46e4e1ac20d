// The lamps of the account dialog and of the passport.
#include "online/account_fields.h"

#include <gtest/gtest.h>

namespace klondar::online {
namespace {

// One row per input, giving the lamp expected in the account dialog and the one expected in the
// passport.
struct Case {
  FieldKind kind;
  const char* text;
  FieldCheck account;
  FieldCheck passport;  // for nicks and cities
};

TEST(AccountFields, TheLampsOfTheAccountDialogAndThePassport) {
  using enum FieldCheck;
  // Nicks take 2 to 12 characters. A Cyrillic nick is refused in the account but reserved in the
  // passport, and a character outside the allowed set or the code page refuses it in both. A
  // Cyrillic city is reserved in both, a space is refused, and a city of 15 characters passes
  // while one of 16 does not. Passwords need four characters, and an email needs text on both
  // sides of '@' and no '#'.
  const Case cases[] = {
      {FieldKind::kNick, "", kInvalid, kInvalid},
      {FieldKind::kNick, "A", kInvalid, kInvalid},
      {FieldKind::kNick, "Ab", kValid, kValid},
      {FieldKind::kNick, "Abcdefghijkl", kValid, kValid},
      {FieldKind::kNick, "Abcdefghijklm", kInvalid, kInvalid},
      {FieldKind::kNick, "Анна", kInvalid, kReserved},  // a Cyrillic passport nick will do
      {FieldKind::kNick, "Ёжик_(1)!", kInvalid, kReserved},
      {FieldKind::kNick, "Анна€", kInvalid, kInvalid},  // outside the allowed set
      {FieldKind::kNick, "a😀", kInvalid, kInvalid},     // outside the code page
      {FieldKind::kCity, "Томск", kReserved, kReserved},
      {FieldKind::kCity, "New York", kInvalid, kInvalid},
      {FieldKind::kCity, "Petropavlovsk-K", kValid, kValid},
      {FieldKind::kCity, "Petropavlovsk-Ka", kInvalid, kInvalid},
      {FieldKind::kPassword, "abc", kInvalid, kInvalid},
      {FieldKind::kPassword, "abcd", kValid, kInvalid},
      {FieldKind::kEmail, "@ab", kInvalid, kInvalid},
      {FieldKind::kEmail, "ab@", kInvalid, kInvalid},
      {FieldKind::kEmail, "a@b", kValid, kInvalid},
      {FieldKind::kEmail, "ab", kInvalid, kInvalid},
      {FieldKind::kEmail, "a#b@c", kInvalid, kInvalid},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckAccountField(c.kind, c.text), c.account) << c.text;
    // Passport lamps are checked only for nicks and cities.
    if (c.kind == FieldKind::kNick || c.kind == FieldKind::kCity) {
      EXPECT_EQ(CheckPassportField(c.kind, c.text), c.passport) << c.text;
    }
  }
  // Single Latin or Cyrillic letters, digits, '_' and '@' pass; a space, other symbols, two
  // characters or an empty string are rejected.
  for (const char* typed : {"a", "Z", "7", "_", "@", "ж", "Ё"}) {
    EXPECT_TRUE(AllowedFieldCharacter(typed)) << typed;
  }
  for (const char* typed : {" ", "#", "$", "€", "ab", ""}) {
    EXPECT_FALSE(AllowedFieldCharacter(typed)) << typed;
  }
}

}  // namespace
}  // namespace klondar::online
