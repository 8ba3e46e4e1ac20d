/*
 * Chooses a speech bubble's picture name, its font size and its text rectangle; the size is found
 * by measuring the text through caller-supplied width and scaling functions.
 */
#include "table/scene/speech_bubble.h"

namespace klondar::table {

QString BubblePictureName(char colour, bool large) {
  QString name;
  switch (colour) {
    case 'b':
      name = "SPBlue";
      break;
    case 'g':
      name = "SPGreen";
      break;
    case 'r':
      name = "SPRed";
      break;
    case 'y':
      name = "SPYellow";
      break;
    case 'o':
      name = "SPFiolet";
      break;
    default:
      // An unknown letter gives an empty name, and PaintBubbles then draws the text without a
      // picture.
      return {};
  }
  return large ? name + "B" : name;
}

int FittingFontSize(const std::function<int(int)>& widthAt,
                    const std::function<int(double)>& scaled) {
  // The limit is 150 scaled pixels whatever the bubble's width.
  const int limit = scaled(150);
  for (const int size : {18, 16}) {
    if (widthAt(scaled(size)) <= limit) return scaled(size);
  }
  // 14 is taken without measuring; text still too wide is wrapped by kBubbleTextFlags.
  return scaled(14);
}

QRect BubbleTextRect(const QRect& bubble, const WindowGeometry& g) {
  // Each side keeps half of the width beyond 150 scaled pixels, e.g. (156 - 150) / 2 = 3 at scale
  // 1.
  const int side = (bubble.width() - g.Scaled(150)) / 2;
  return bubble.adjusted(side, g.Scaled(2), -side, -g.Scaled(6));
}

}  // namespace klondar::table
