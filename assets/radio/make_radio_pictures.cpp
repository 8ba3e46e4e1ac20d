// Makes the radio library's pictures and its resource list:
//   make_radio_pictures OUTDIR
// writes OUTDIR/NAME.png and OUTDIR/VelRadio02.qrc: the on/off button playing and stopped,
// the volume scale at 0 .. 10 steps, the display's frame, the default station's logo, the
// logo of a station without one, and "RFLAG_" + code for each of the radio's countries (a
// country without a drawn flag fails the build).
#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "extras/radio_stations.h"
#include "painting.h"
#include "radio_flags.h"

namespace {

// Used for both states of the on/off button, one colour each. The gradient's centre sits up and to
// the left of the disc's centre (24,24), so the button looks lit from the top left and darkens
// towards the bottom right.
QImage PowerButton(const QColor& colour) {
  QImage image = pictures::Blank(48, 48);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient body(QPointF(18, 16), 30);
  body.setColorAt(0, colour.lighter(170));
  body.setColorAt(0.6, colour);
  body.setColorAt(1, colour.darker(170));
  p.setBrush(body);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawEllipse(QRectF(3, 3, 42, 42));
  // The power sign.
  p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, and 0° points right. The arc starts at 120° and runs
  // 300° round to 60°. That leaves a 60° gap centred on the top (90°), where the vertical stroke
  // from y 10 to 24 stands.
  p.drawArc(QRectF(13, 14, 22, 22), 120 * 16, 300 * 16);
  p.drawLine(QPointF(24, 10), QPointF(24, 24));
  return image;
}

// Bars 0 .. lit-1 take their colour, and the rest stay grey. So lit 0 gives an all-grey scale, and
// any lit of 10 or more lights all ten bars. Heights grow from 4 to 17.5 px, all standing on y 19.
// The last bar ends at x 115.4, inside the 120 px image.
QImage VolumeScale(int lit) {
  QImage image = pictures::Blank(120, 20);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 10; ++i) {
    const double height = 4 + i * 1.5;
    const QRectF bar(2 + i * 11.6, 19 - height, 9, height);
    // Bars 0–5 are green, 6–7 yellow and 8–9 red.
    const QColor on = i < 6   ? QColor(60, 200, 80)
                      : i < 8 ? QColor(240, 200, 40)
                              : QColor(230, 60, 40);
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(i < lit ? on : QColor(70, 70, 70));
    p.drawRoundedRect(bar, 1.5, 1.5);
  }
  return image;
}

// With the default odd-even fill, the inner rounded rect cuts a hole in the outer one, so only the
// chrome ring is painted. The display shows through the hole. The opening is 110 x 60 at (7,7),
// the size of a Logo.
QImage Frame() {
  QImage image = pictures::Blank(124, 74);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient chrome(0, 0, 0, 74);
  chrome.setColorAt(0, QColor(230, 230, 235));
  chrome.setColorAt(0.5, QColor(140, 140, 150));
  chrome.setColorAt(1, QColor(210, 210, 215));
  QPainterPath ring;
  ring.addRoundedRect(QRectF(1, 1, 122, 72), 8, 8);
  ring.addRoundedRect(QRectF(7, 7, 110, 60), 5, 5);
  p.fillPath(ring, chrome);
  p.setPen(QPen(QColor(60, 60, 70), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(1, 1, 122, 72), 8, 8);
  p.drawRoundedRect(QRectF(7, 7, 110, 60), 5, 5);
  return image;
}

// A logo of 110 x 60: a ground, a wave and the station's name.
QImage Logo(const QString& text, const QColor& ground, const QColor& ink) {
  QImage image = pictures::Blank(110, 60);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(image.rect(), ground);
  p.setPen(QPen(ink, 2));
  // These are three arcs round the dot at (12,30), with radii 5, 10 and 15. Each spans -45° to
  // +45°, so the waves open to the right, towards the name.
  for (int ring = 1; ring <= 3; ++ring) {
    p.drawArc(QRectF(12 - ring * 5, 30 - ring * 5, ring * 10, ring * 10), -45 * 16, 90 * 16);
  }
  p.setBrush(ink);
  p.drawEllipse(QPointF(12, 30), 2.5, 2.5);
  QFont font("DejaVu Sans");
  font.setBold(true);
  // Names longer than 8 characters get the smaller size. "AVTO RADIO" (10 characters) is drawn at
  // 12 px, and "RADIO" (5) at 15 px.
  font.setPixelSize(text.size() > 8 ? 12 : 15);
  p.setFont(font);
  // The text box starts at x 24, right of the wave. Word wrap lets a long name break onto two
  // lines instead of being cut.
  p.drawText(QRectF(24, 0, 84, 60), Qt::AlignCenter | Qt::TextWordWrap, text);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Created before the argument check because painting text into a QImage needs a QGuiApplication
  // for its fonts.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_radio_pictures OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "make_radio_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  pictures::SetOutputDir(dir);
  std::vector<std::pair<QString, QImage>> made = {
      {"RRADIO_MAING", PowerButton(QColor(40, 170, 60))},
      {"RRADIO_MAINR", PowerButton(QColor(200, 40, 40))},
      {"RRADIO_RAMKA", Frame()},
      {"RRADIO_LOGO_RADIOUN", Logo("RADIO", QColor(60, 60, 80), QColor(230, 230, 240))},
      {"RRADIO_LOGO_AVTORADIO", Logo("AVTO RADIO", QColor(250, 250, 250), QColor(200, 30, 40))},
  };
  // Every flag is drawn and checked before anything is saved. So one missing flag ends the run
  // with no PNG or resource list written.
  for (const klondar::extras::RadioCountry& country : klondar::extras::kRadioCountries) {
    const QImage flag = radio_pictures::Flag(country.code);
    if (flag.isNull()) {
      std::fprintf(stderr, "make_radio_pictures: no flag for %s\n", country.code);
      return 1;
    }
    made.emplace_back(QString("RFLAG_") + country.code, flag);
  }
  // The step is zero-padded to two digits: step 3 becomes "RRADIO_VOLUME03" and step 10
  // "RRADIO_VOLUME10". That makes eleven images.
  for (int step = 0; step <= 10; ++step) {
    made.emplace_back(QString("RRADIO_VOLUME%1").arg(step, 2, 10, QChar('0')), VolumeScale(step));
  }
  bool ok = true;
  // QSaveFile replaces the target only on commit. On any failure below, commit is skipped and the
  // earlier VelRadio02.qrc stays as it was.
  QSaveFile qrc(QDir(dir).filePath("VelRadio02.qrc"));
  ok = qrc.open(QIODevice::WriteOnly);
  if (ok) qrc.write("<RCC>\n  <qresource prefix=\"/VelRadio02\">\n");
  for (const auto& [name, image] : made) {
    // After the first failed save, ok stays false. Later images are not saved and not listed.
    ok = ok && pictures::Save(name, image);
    if (ok) qrc.write(("    <file>" + name + ".png</file>\n").toUtf8());
  }
  if (ok) qrc.write("  </qresource>\n</RCC>\n");
  // The && stops commit from running when a save has already failed. A failed commit is reported
  // like a failed save.
  if (!ok || !qrc.commit()) {
    std::fprintf(stderr, "make_radio_pictures: cannot write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
