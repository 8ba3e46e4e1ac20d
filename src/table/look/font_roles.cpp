/*
 * Keeps the four roles' font choices in one table for the whole program, starting from the
 * defaults. SetFontRoleChoice checks each new choice before storing it, and FontHeightFor scales a
 * size by the role's current percentage.
 */
#include "table/look/font_roles.h"

#include <array>
#include <cmath>

#include "table/look/words.h"

namespace klondar::table {
namespace {

std::size_t Index(FontRole role) { return static_cast<std::size_t>(role); }

std::array<FontRoleChoice, kFontRoleCount> DefaultChoices() {
  return {FontRoleChoice{"Comic Sans MS", 100}, FontRoleChoice{"Comic Sans MS", 100},
          FontRoleChoice{"FixedSys", 100}, FontRoleChoice{"Courier New", 100}};
}

std::array<FontRoleChoice, kFontRoleCount> choices = DefaultChoices();

}  // namespace

// Built afresh on each call, so the defaults stay as they are whatever the stored choices become.
FontRoleChoice DefaultFontRoleChoice(FontRole role) { return DefaultChoices()[Index(role)]; }

FontRoleChoice FontRoleChoiceOf(FontRole role) { return choices[Index(role)]; }

bool SetFontRoleChoice(FontRole role, const FontRoleChoice& choice) {
  if (choice.family.isEmpty() || choice.scale < kMinFontScale || choice.scale > kMaxFontScale) {
    return false;
  }
  choices[Index(role)] = choice;
  return true;
}

int FontHeightFor(int size, FontRole role) {
  // Size 13 at scale 50 is 6.5, which lround takes to 7; size 20 at scale 150 gives 30.
  return static_cast<int>(std::lround(size * choices[Index(role)].scale / 100.0));
}

QString FontRoleCaption(FontRole role) {
  switch (role) {
    case FontRole::kDecor:
      return Text(Word::kLargeFont);
    case FontRole::kSerif:
      return Text(Word::kSmallFont);
    case FontRole::kFixed:
      return Text(Word::kSpecialFont) + " 1";
    case FontRole::kConew:
      return Text(Word::kSpecialFont) + " 2";
  }
  // Reached only by a value outside the four roles, and gives an empty caption.
  return {};
}

}  // namespace klondar::table
