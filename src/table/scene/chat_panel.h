// The chat log of network games: four lines, each in the colour of its sender, and the
// code typed on the send button that shows the opponent's hand.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

#include "table/look/window_geometry.h"

namespace klondar::table {

struct ChatLine {
  QString text;  // empty: the line is free
  QColor colour;
};

class ChatPanel {
 public:
  static constexpr int kLines = 4;
  static constexpr int kMaxCut = 12;  // characters a line may lose to fit

  // Puts the text on the first free line, or scrolls the lines up and puts it last, cut
  // to maxWidth (as widthOf measures it). Colours: 1 maroon, 2 navy, 3 green, 4 olive;
  // any other index draws black.
  void Append(int colourIndex, const QString& text,
              const std::function<int(const QString&)>& widthOf, int maxWidth);
  void Clear() { lines_ = {}; }
  const std::array<ChatLine, kLines>& Lines() const { return lines_; }

  static QColor Colour(int colourIndex);
  // Drops the last character while the text is wider than maxWidth, at most kMaxCut
  // times, and marks a cut text with "...".
  static QString Shorten(const QString& text, const std::function<int(const QString&)>& widthOf,
                         int maxWidth);

 private:
  std::array<ChatLine, kLines> lines_{};
};

// Where line 0..3 of the panel is drawn, and how high its font is, for a panel at `panel`.
QRect ChatLineRect(const QRect& panel, const WindowGeometry& g, int line);
int ChatFontPixels(const WindowGeometry& g);
// The width a line may take before it is cut.
int ChatTextWidth(const WindowGeometry& g);

// Characters typed while the send button has the focus. Typing the number 71948 (and
// nothing else since the focus came) asks for the opponent's hand to be turned.
class SecretBuffer {
 public:
  static constexpr int kCode = 71948;

  // On every gain or loss of the button's focus.
  void Reset() { typed_.clear(); }
  // True when the buffer now reads as the code; the buffer is emptied then.
  bool Type(const QString& characters);

 private:
  QString typed_;
};

}  // namespace klondar::table
