/*
 * Draws the two clock panels of the menu screen from plain values. TimeOfDayAt and InfoPanelFor
 * reduce the clock time and the minute to small looks, and PanelNumberFor turns a known figure
 * into digit text with an optional magnitude letter. The Paint functions then lay the background,
 * the digit pictures and the labels out on a 115 x 64 panel. Every picture is fetched from
 * ScaledPictures by name and size; a digit picture's name is a set prefix followed by a digit or
 * "M". Nothing is kept between calls: the caller decides when a look has changed and repaints.
 */
#include "table/shell/menu_clocks.h"

#include <QFont>
#include <QStringList>
#include <cmath>

namespace klondar::table {
namespace {

// Both panels share this digit top and height, in PaintTimeOfDay and in DigitPlaces.
constexpr int kDigitTop = 15;
constexpr int kDigitHeight = 40;

// Texts on the panels: a plain bold sans serif; sizes are in points at 96 dots per inch.
QFont PanelFont(int points) {
  QFont font;
  font.setFamilies(QStringList{"MS Sans Serif", "DejaVu Sans", "sans-serif"});
  // Points become pixels at 96 per inch: 8 points give lround(10.67) = 11 pixels and 12 points
  // give 16. Because a pixel size is set, the text does not follow the screen's dot density.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(true);
  return font;
}

void PaintPanelBackground(QPainter& p, QPoint at, ScaledPictures& pictures) {
  p.drawPixmap(QRect(at, kClockPanelSize), pictures.Get("GClockBG", kClockPanelSize));
}

const QColor kAqua(0, 255, 255);

}  // namespace

// The colon is on while the milliseconds exceed 500, so it blinks once a second as long as the
// caller repaints when the look changes.
TimeOfDayLook TimeOfDayAt(QTime time) { return {time.hour(), time.minute(), time.msec() > 500}; }

void PaintTimeOfDay(QPainter& p, QPoint at, const TimeOfDayLook& look, ScaledPictures& pictures) {
  PaintPanelBackground(p, at, pictures);
  // At 9:05 the digits are 0, 9, 0, 5. The first is skipped below, so the hour shows as a lone 9
  // at x 34 and the other digits do not move.
  const int digits[] = {look.hours / 10, look.hours % 10, look.minutes / 10, look.minutes % 10};
  const int xs[] = {14, 34, 61, 81};
  for (int i = 0; i < 4; ++i) {
    if (i == 0 && digits[0] == 0) continue;  // no leading zero on the hours
    const QString name = "GBClock" + QString::number(digits[i]);
    p.drawPixmap(at + QPoint(xs[i], kDigitTop), pictures.Get(name, QSize(20, kDigitHeight)));
  }
  if (look.colon) p.drawPixmap(at + QPoint(55, 24), pictures.Get("GBClockP", QSize(6, 22)));
}

InfoPanel InfoPanelFor(int minute, bool signedIn) {
  // The double modulo keeps negative minutes in range. Minute 5 gives 5 % 7 + 1 = panel 6, and
  // minute -1 gives ((-1 % 7) + 7) % 7 + 1 = 6 + 1 = panel 7.
  int number = ((minute % 7) + 7) % 7 + 1;
  // When nobody is signed in, panel 6 gives way to 7, so panel 7 shows in two of every seven
  // minutes.
  if (number == 6 && !signedIn) number = 7;
  switch (number) {
    case 1:
      return {1, "GRClock", "Windows", Word::kDynamicIq,
              PanelLabel{"IQ", QColor(255, 40, 40), 8, {90, 10}}};
    case 2:
      return {2, "GAClock", "Windows", Word::kGamesPlayedWithPc,
              PanelLabel{"D", kAqua, 8, {90, 10}}};
    case 3:
      return {3, "GGClock", "Windows", Word::kBestWindowsPlayer, std::nullopt};
    case 4:
      return {4, "GYClock", "Android", Word::kBestAndroidPlayer, std::nullopt};
    case 5:
      return {5, "GVClock", "Account48", Word::kBestAccountPlayer, std::nullopt};
    case 6:
      return {6, "GLClock", "GVels128", Word::kVels, std::nullopt};
    // Only 7 reaches here, since number is always in 1..7 by now.
    default:
      return {7, "GNClock", "Account48", Word::kClubMembers, std::nullopt};
  }
}

PanelNumber PanelNumberFor(const InfoPanel& panel, std::optional<long long> figure) {
  // An unknown figure shows "00" with no magnitude letter.
  if (!figure) return {"00", {}};
  long long value = *figure;
  QString magnitude;
  // Only panel 2 is shortened; every other panel prints the full value.
  if (panel.number == 2) {
    const struct {
      long long above;
      const char* letter;
    } steps[] = {{999'999'999, "G"}, {999'999, "M"}, {999, "K"}};
    for (const auto& step : steps) {
      // The steps are tried from the largest down and the first that fits wins. 1'234'567 exceeds
      // 999'999, so it is divided by 1'000'000 to 1 with "M"; 1'000 becomes 1 with "K"; 999 stays
      // as it is. Integer division truncates.
      if (value > step.above) {
        value /= step.above + 1;
        magnitude = step.letter;
        break;
      }
    }
  }
  return {QString::number(value), magnitude};
}

// Fixed places for one to four digits keep them centred on the panel; from five digits on, they
// share 60 pixels starting at x 28.
std::vector<QRect> DigitPlaces(int count) {
  std::vector<QRect> places;
  switch (count) {
    case 1:
      return {QRect(50, kDigitTop, 20, kDigitHeight)};
    case 2:
      for (const int x : {38, 58}) places.emplace_back(x, kDigitTop, 20, kDigitHeight);
      return places;
    case 3:
      for (const int x : {29, 49, 69}) places.emplace_back(x, kDigitTop, 20, kDigitHeight);
      return places;
    case 4:
      for (int i = 0; i < 4; ++i) places.emplace_back(27 + 15 * i, kDigitTop, 15, kDigitHeight);
      return places;
    default:
      break;
  }
  // A count of zero or less gives no places.
  if (count < 1) return places;
  // Five digits get width 12, at x 28, 40, 52, 64 and 76.
  const int width = 60 / count;
  for (int i = 0; i < count; ++i)
    places.emplace_back(28 + width * i, kDigitTop, width, kDigitHeight);
  return places;
}

void PaintInfoPanel(QPainter& p, QPoint at, const InfoPanel& panel, const PanelNumber& number,
                    ScaledPictures& pictures) {
  PaintPanelBackground(p, at, pictures);
  p.drawPixmap(QRect(at + QPoint(10, 10), QSize(16, 16)), pictures.Get(panel.icon, QSize(16, 16)));
  // There is one place per character of the digit text, so the loop below reads only characters
  // that exist.
  const std::vector<QRect> places = DigitPlaces(static_cast<int>(number.digits.size()));
  for (std::size_t i = 0; i < places.size(); ++i) {
    const QChar c = number.digits[static_cast<qsizetype>(i)];
    // A minus sign uses the set's "M" picture. Any other character is appended as it is, so
    // "GRClock" and '7' give "GRClock7".
    const QString name = panel.digitSet + (c == QLatin1Char('-') ? QString("M") : QString(c));
    // Places are relative to the panel; translating them by its corner puts them on the painter.
    const QRect place = places[i].translated(at);
    p.drawPixmap(place, pictures.Get(name, place.size()));
  }
  const auto text = [&](const QString& s, const QColor& colour, int size, QPoint where) {
    p.setFont(PanelFont(size));
    p.setPen(colour);
    // Each text box is 24 wide and twice the point size high, with the text aligned top left at
    // the given offset.
    p.drawText(QRect(at + where, QSize(24, 2 * size)), Qt::AlignLeft | Qt::AlignTop, s);
  };
  if (panel.label) text(panel.label->text, panel.label->colour, panel.label->size, panel.label->at);
  // The magnitude letter is always aqua and 12 points, at (90, 25), below the spot at (90, 10)
  // where panels 1 and 2 put their label.
  if (!number.magnitude.isEmpty()) text(number.magnitude, kAqua, 12, {90, 25});
}

}  // namespace klondar::table
