/*
 * Builds each role's QFont from the role's families and its scaled pixel size, bold or not.
 */
#include "table/look/fonts.h"

#include <algorithm>

#include "table/look/font_families.h"
#include "table/look/font_roles.h"

namespace klondar::table {

QFont TableFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(RoleFamilies(FontRole::kDecor));
  // Clamped to 1 because FontHeightFor gives 0 for a size of 0, and QFont needs a positive pixel
  // size.
  font.setPixelSize(std::max(1, FontHeightFor(pixelSize, FontRole::kDecor)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont SerifFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(RoleFamilies(FontRole::kSerif));
  font.setPixelSize(std::max(1, FontHeightFor(pixelSize, FontRole::kSerif)));
  font.setBold(bold);
  return font;
}

QFont FixedFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(RoleFamilies(FontRole::kFixed));
  // The typewriter hint steers matching toward monospace when no listed family is found.
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(std::max(1, FontHeightFor(pixelSize, FontRole::kFixed)));
  font.setBold(bold);
  return font;
}

}  // namespace klondar::table
