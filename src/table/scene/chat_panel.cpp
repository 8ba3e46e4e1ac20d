/*
 * Keeps the four chat lines in a fixed array. A new line fills the first empty slot, or else the
 * oldest line is dropped, and its text is cut to a width measured by the caller. Also places the
 * lines on screen and matches typed characters against a code.
 */
#include "table/scene/chat_panel.h"

#include <algorithm>

namespace klondar::table {

void ChatPanel::Append(int colourIndex, const QString& text,
                       const std::function<int(const QString&)>& widthOf, int maxWidth) {
  // An empty text marks a free line, so a line appended with empty text stays free and is taken by
  // the next append.
  auto free = std::find_if(lines_.begin(), lines_.end(),
                           [](const ChatLine& line) { return line.text.isEmpty(); });
  if (free == lines_.end()) {
    std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
    free = lines_.end() - 1;
  }
  *free = {Shorten(text, widthOf, maxWidth), Colour(colourIndex)};
}

QColor ChatPanel::Colour(int colourIndex) {
  switch (colourIndex) {
    case 1:
      return {128, 0, 0};
    case 2:
      return {0, 0, 128};
    case 3:
      return {0, 128, 0};
    case 4:
      return {128, 128, 0};
    default:
      return Qt::black;
  }
}

QString ChatPanel::Shorten(const QString& text, const std::function<int(const QString&)>& widthOf,
                           int maxWidth) {
  QString shown = text;
  int cut = 0;
  // Each pass drops one character and measures again. After kMaxCut cuts the text is kept even if
  // it is still too wide, and the "..." is added beyond maxWidth.
  while (cut < kMaxCut && !shown.isEmpty() && widthOf(shown) > maxWidth) {
    shown.chop(1);
    ++cut;
  }
  return cut > 0 ? shown + "..." : shown;
}

QRect ChatLineRect(const QRect& panel, const WindowGeometry& g, int line) {
  const int left = panel.left() + g.Scaled(20);
  // Line n sits 14n + 3 design pixels below the panel's top, scaled, and reaches the panel's right
  // edge; QRect's right() is inclusive, hence the + 1.
  return {left, panel.top() + g.Scaled(14 * line + 3), panel.right() + 1 - left, g.Scaled(14)};
}

int ChatFontPixels(const WindowGeometry& g) { return g.Scaled(14); }

int ChatTextWidth(const WindowGeometry& g) { return g.Scaled(85); }

bool SecretBuffer::Type(const QString& characters) {
  typed_ += characters;
  bool number = false;
  // The whole accumulated buffer must read as the number, so any other character typed since the
  // last Reset keeps it from matching.
  if (typed_.toInt(&number) != kCode || !number) return false;
  typed_.clear();
  return true;
}

}  // namespace klondar::table
