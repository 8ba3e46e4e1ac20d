/*
 * Checks the Welcome dialog's entries and returns the first refusal found. The name is checked
 * before the password, so a blank name hides a password mismatch. FixedWidth gives the fixed-width
 * form used in the password comparison.
 */
#include "table/dialogs/welcome_check.h"

namespace klondar::table {

std::optional<WelcomeRefusal> CheckNewPlayer(const QString& name, const QString& password,
                                             const QString& confirmation) {
  // A name of spaces only would be stored as an empty name.
  if (name.trimmed().isEmpty()) return WelcomeRefusal{Word::kIncorrectName, WelcomeField::kName};
  if (password != confirmation) {
    return WelcomeRefusal{Word::kPasswordsDoNotCoincide, WelcomeField::kConfirmation};
  }
  return std::nullopt;
}

std::optional<WelcomeRefusal> CheckMember(const QString& name, const QString& typedPassword,
                                          const QString& storedPassword) {
  if (name.trimmed().isEmpty()) return WelcomeRefusal{Word::kIncorrectName, WelcomeField::kName};
  // Both sides are cut or padded to 5 characters first, so a typed "abc" matches a stored "abc  ",
  // and anything typed past the fifth character is ignored.
  if (FixedWidth(typedPassword, kPasswordLength) != FixedWidth(storedPassword, kPasswordLength)) {
    return WelcomeRefusal{Word::kIncorrectPassword, WelcomeField::kPassword};
  }
  return std::nullopt;
}

QString FixedWidth(const QString& text, int width) {
  // For example, ("abcdefg", 5) gives "abcde" and ("ab", 5) gives "ab" followed by three spaces.
  return text.left(width).leftJustified(width, QLatin1Char(' '));
}

}  // namespace klondar::table
