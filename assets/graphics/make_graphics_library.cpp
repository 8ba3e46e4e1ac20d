// Draws the graphics library VelCGraph1: the pictures of the "Customizable" look of the score
// and end-of-game windows (their black-and-gold grounds, the end window's title in each
// language, the two 48 x 48 frame strips) and its club emblems, 70 x 70 in gold rings, the
// "Salute" touch strip, the ground of the main menu's second design and the trump dialog's
// ground and title. Writes
// every file and VelCGraph1.qrc into the folder given; rcc packs them.
//
//   klondar_make_graphics_library OUT_DIR
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "animation_painting.h"
#include "animations.h"
#include "painting.h"
#include "word_table.h"

namespace {

using namespace animations;
using std::numbers::pi;

constexpr const char* kLanguageParts[] = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                          "Chi", "Ita", "Cze", "Jap", "Kor"};

QString outDir;
QStringList written;

bool SaveImage(const QString& fileName, const QImage& image, const char* format, int quality) {
  const QString path = QDir(outDir).filePath(fileName);
  QFile::remove(path + ".tmp");
  if (!image.save(path + ".tmp", format, quality) ||
      (QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(path + ".tmp", path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  written << fileName;
  return true;
}

// Faint suits strewn over the area, one for every `area` pixels, `least` to `least + range`
// pixels tall, in the colour with its alpha raised by up to half again.
void ScatterSuits(QPainter& p, QSize size, unsigned seed, int area, int least, int range,
                  const QColor& colour) {
  unsigned state = seed;
  const auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) & 0xffff);
  };
  p.setPen(Qt::NoPen);
  for (int i = 0; i < size.width() * size.height() / area; ++i) {
    const double side = least + next() % range;
    const QRectF at(next() % size.width(), next() % size.height(), side, side);
    QColor shade = colour;
    shade.setAlpha(colour.alpha() + next() % (colour.alpha() / 2 + 1) * 2);
    p.setBrush(shade);
    p.drawPath(pictures::SuitPath(1 + next() % 4, at));
  }
}

// The colours of a ground: its top, middle and bottom, and the glow in its upper part.
struct GroundColours {
  QColor top, middle, bottom, glow;
};
// The "Customizable" look's: black deepening to midnight blue.
const GroundColours kNight{{6, 6, 10}, {10, 12, 30}, {4, 4, 8}, {60, 50, 110, 70}};
// The trump dialog's, at the table: deep felt green.
const GroundColours kFelt{{14, 52, 34}, {22, 76, 50}, {10, 40, 26}, {120, 170, 110, 60}};

// A ground: the colours, a faint scatter of suits, a double gold frame with corner
// flourishes.
QImage Ground(int width, int height, unsigned seed, const GroundColours& colours = kNight) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient night(0, 0, 0, height);
  night.setColorAt(0, colours.top);
  night.setColorAt(0.55, colours.middle);
  night.setColorAt(1, colours.bottom);
  p.fillRect(image.rect(), night);
  QRadialGradient glow(width / 2.0, height * 0.32, width * 0.8);
  glow.setColorAt(0, colours.glow);
  glow.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(image.rect(), glow);
  ScatterSuits(p, image.size(), seed, 2600, 8, 10, QColor(214, 186, 112, 14));
  const QRectF outer = QRectF(image.rect()).adjusted(4.5, 4.5, -4.5, -4.5);
  const QRectF inner = outer.adjusted(5, 5, -5, -5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(GoldBrush(outer), 2));
  p.drawRoundedRect(outer, 10, 10);
  p.setPen(QPen(GoldBrush(inner), 0.8));
  p.drawRoundedRect(inner, 7, 7);
  for (const QPointF corner :
       {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
    const double sx = corner.x() < width / 2.0 ? 1 : -1, sy = corner.y() < height / 2.0 ? 1 : -1;
    QPainterPath curl;
    curl.moveTo(corner + QPointF(sx * 2, sy * 22));
    curl.cubicTo(corner + QPointF(sx * 2, sy * 8), corner + QPointF(sx * 8, sy * 2),
                 corner + QPointF(sx * 22, sy * 2));
    p.setPen(QPen(kGold, 1.6));
    p.drawPath(curl);
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldLight);
    p.drawEllipse(corner + QPointF(sx * 7, sy * 7), 2.2, 2.2);
    p.setBrush(Qt::NoBrush);
  }
  return image;
}

// The second design of the main menu: lilac felt under a soft light, scattered with faint
// suits.
QImage MenuGround(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient lilac(0, 0, width * 0.3, height);
  lilac.setColorAt(0, QColor(118, 82, 160));
  lilac.setColorAt(1, QColor(58, 34, 92));
  p.fillRect(image.rect(), lilac);
  QRadialGradient light(width / 2.0, height * 0.28, width * 0.7);
  light.setColorAt(0, QColor(255, 230, 255, 90));
  light.setColorAt(1, QColor(255, 230, 255, 0));
  p.fillRect(image.rect(), light);
  ScatterSuits(p, image.size(), 11, 5000, 14, 22, QColor(255, 255, 255, 10));
  return image;
}

// A gold rule with a diamond in its middle, under a title.
void PaintRule(QPainter& p, double y, double left, double right) {
  const QRectF band(left, y - 1, right - left, 2);
  QLinearGradient fade(left, y, right, y);
  fade.setColorAt(0, QColor(214, 186, 112, 0));
  fade.setColorAt(0.5, kGold);
  fade.setColorAt(1, QColor(214, 186, 112, 0));
  p.fillRect(band, fade);
  p.setPen(Qt::NoPen);
  p.setBrush(GoldBrush(QRectF((left + right) / 2 - 5, y - 5, 10, 10)));
  p.drawPath(pictures::SuitPath(2, QRectF((left + right) / 2 - 5, y - 6, 10, 12)));
}

// A window's title in one language: the word in gold over a rule, on a clear ground,
// between left and right.
QImage Title(klondar::table::Word word, int language, int width, double left, double right) {
  QImage image = Clear(width, 100);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QString title =
      QString::fromUtf8(klondar::table::kWordTexts[static_cast<std::size_t>(word)]
                                                  [static_cast<std::size_t>(language)])
          .toUpper();
  QFont font("DejaVu Serif");
  font.setBold(true);
  font.setPixelSize(30);
  while (font.pixelSize() > 14 &&
         QFontMetrics(font).horizontalAdvance(title) > right - left - 20) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  p.setFont(font);
  const QRectF box(left, 34, right - left, 40);
  p.setPen(QColor(40, 28, 6));
  p.drawText(box.translated(2, 2), Qt::AlignCenter, title);
  QPainterPath text;
  const QFontMetricsF metrics(font);
  text.addText(box.center().x() - metrics.horizontalAdvance(title) / 2,
               box.center().y() + (metrics.ascent() - metrics.descent()) / 2, font, title);
  p.setPen(Qt::NoPen);
  p.setBrush(GoldBrush(text.boundingRect()));
  p.drawPath(text);
  PaintRule(p, 84, left + 20, right - 20);
  return image;
}

// 48 x 48 frames side by side.
QImage Strip(int frames, const std::function<void(QPainter&, int)>& paint) {
  QImage strip = Clear(48 * frames, 48);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int f = 0; f < frames; ++f) {
    p.save();
    p.translate(48 * f, 0);
    p.setClipRect(0, 0, 48, 48);
    paint(p, f);
    p.restore();
  }
  return strip;
}

// A gold coin with a club, turning about its upright axis.
void PaintCoin(QPainter& p, int frame, int frames) {
  const double turn = std::cos(2 * pi * frame / frames);
  const double w = std::max(std::abs(turn), 0.08) * 19;
  const QRectF face(24 - w, 5, 2 * w, 38);
  p.setPen(QPen(kGoldDark.darker(140), 1));
  p.setBrush(GoldBrush(face));
  p.drawEllipse(face);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGoldLight, 1));
  p.drawEllipse(face.adjusted(w * 0.16, 3, -w * 0.16, -3));
  if (std::abs(turn) > 0.3) {
    p.setPen(Qt::NoPen);
    p.setBrush(turn > 0 ? QColor(90, 60, 10) : QColor(150, 30, 40));
    const QRectF mark(24 - w * 0.45, 15, w * 0.9, 17);
    p.drawPath(pictures::SuitPath(turn > 0 ? 3 : 1, mark));
  }
  PaintSparkle(p, QPointF(24 - w * 0.6, 12), 5, std::max(0.0, std::sin(2 * pi * frame / frames)));
}

// A cup with a star circling it.
void PaintWinner(QPainter& p, int frame, int frames) {
  PaintCup(p, QPointF(24, 44), 34);
  const double a = 2 * pi * frame / frames;
  const QPointF star(24 + 18 * std::cos(a), 22 + 8 * std::sin(a));
  p.setPen(Qt::NoPen);
  p.setBrush(GoldBrush(QRectF(star.x() - 5, star.y() - 5, 10, 10)));
  p.drawPath(StarPath(star, 5, 2.2, frame * 18.0));
}

// A club emblem of the program framed for the dark windows: its frames in a gold ring, clear
// around it.
bool SaveEmblem(const QString& name, const std::vector<Frame>& emblem) {
  std::vector<Frame> frames;
  for (const Frame& frame : emblem) {
    QImage image = Clear(70, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF disc(3, 3, 64, 64);
    QPainterPath round;
    round.addEllipse(disc);
    p.save();
    p.setClipPath(round);
    p.drawImage(QRectF(35 - 26, 35 - 32.5, 52, 65), frame.image);
    p.restore();
    p.setPen(QPen(GoldBrush(disc), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    frames.push_back({image, frame.delayMs});
  }
  const QString failure =
      WriteLoopingGif(QDir(outDir).filePath(name + ".gif"), frames, QColor(10, 12, 30));
  if (!failure.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(failure));
    return false;
  }
  written << name + ".gif";
  return true;
}

// The "Salute" touch: 30 frames of 100 x 100, a ring of sparks that grows and fades.
QImage TouchStrip() {
  QImage image = Clear(3000, 100);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int frame = 0; frame < 30; ++frame) {
    const double t = frame / 29.0;
    const QPointF c(frame * 100 + 50, 50);
    const double radius = 8 + 38 * t;
    const int alpha = static_cast<int>(230 * (1.0 - t));
    for (int i = 0; i < 12; ++i) {
      const double a = i * std::numbers::pi / 6 + t * 0.6;
      const QPointF spark(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
      const QColor colour =
          i % 2 == 0 ? QColor(255, 220, 120, alpha) : QColor(255, 255, 255, alpha);
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(spark, 3.0 - 1.5 * t, 3.0 - 1.5 * t);
    }
  }
  return image;
}

bool WriteQrc() {
  QFile qrc(QDir(outDir).filePath("VelCGraph1.qrc"));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray text = "<RCC>\n  <qresource prefix=\"/VelCGraph1\">\n";
  for (const QString& file : written) text += "    <file>" + file.toUtf8() + "</file>\n";
  text += "  </qresource>\n</RCC>\n";
  return qrc.write(text) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: klondar_make_graphics_library OUT_DIR\n");
    return 2;
  }
  outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);
  bool ok = SaveImage("GFormCount.jpg", Ground(325, 525, 37), "JPG", 92);
  ok = SaveImage("GFormEndG.jpg", Ground(625, 705, 25), "JPG", 92) && ok;
  for (int language = 0; language < 10; ++language) {
    ok = SaveImage(QString("GFormEndG%1.png").arg(kLanguageParts[language]),
                   // Between the frame strip at its left and the club's emblem at its right.
                   Title(klondar::table::Word::kCompletionOfGame, language, 625, 90, 510), "PNG",
                   -1) &&
         ok;
  }
  ok = SaveImage("GIcon48COunt.png", Strip(60, [](QPainter& p, int f) { PaintCoin(p, f, 60); }),
                 "PNG", -1) &&
       ok;
  ok = SaveImage("GIcon48WT.png", Strip(20, [](QPainter& p, int f) { PaintWinner(p, f, 20); }),
                 "PNG", -1) &&
       ok;
  ok = SaveImage("GTouch.png", TouchStrip(), "PNG", -1) && ok;
  ok = SaveImage("GFormMastKlo.jpg", Ground(340, 260, 4, kFelt), "JPG", 92) && ok;
  for (int language = 0; language < 10; ++language) {
    ok = SaveImage(QString("GFormMast%1.png").arg(kLanguageParts[language]),
                   Title(klondar::table::Word::kChoiceTrump, language, 340, 20, 320), "PNG", -1) &&
         ok;
  }
  ok = SaveImage("BGLilu.jpg", MenuGround(1520, 1000), "JPG", 90) && ok;
  const struct {
    const char* name;
    std::vector<Frame> (*frames)();
  } emblems[] = {{"GifA", ClubCrest},      {"GifB", ClubStar},  {"GifC", ClubBadge},
                 {"GifE", ClubTournament}, {"GifF", ClubCards}, {"GifG", ClubDuel}};
  for (const auto& emblem : emblems) ok = SaveEmblem(emblem.name, emblem.frames()) && ok;
  return ok && WriteQrc() ? 0 : 1;
}
