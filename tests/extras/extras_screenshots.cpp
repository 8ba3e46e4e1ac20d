// Screenshots of the menu with its two calendar cards, in English and in Russian, at the
// small and the large window, the right card's hint showing; and the radio window in both
// languages. Run under Xvfb:
//   extras_screenshots OUTDIR
// Writes OUTDIR/calendar-LANG-SIZE.png for LANG english and russian, SIZE small and large,
// and OUTDIR/radio-LANG.png.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <cstdio>

#include "extras/radio_window.h"
#include "screenshot_driver.h"
#include "storage/cp1251.h"
#include "storage/settings_file.h"
#include "table/look/font_families.h"
#include "table/look/words.h"
#include "table/shell/program_start.h"

namespace {

using namespace klondar;
using namespace klondar::table;
using namespace klondar::table::testing;

bool Shoot(int language, int windowSize, const QString& path) {
  // The program folder inside a parent folder holding a station list of one station, so
  // that the radio panel of the large window has a radio to show.
  QTemporaryDir parent;
  const QString home = parent.filePath("Klondar2");
  QFile list(parent.filePath(extras::kStationListFromDisk));
  if (!QDir().mkpath(home) || !list.open(QIODevice::WriteOnly)) return false;
  list.write(
      "RUS#AVTORAD#Avtoradio#Russian Federation#http://127.0.0.1:9/a#RRADIO_LOGO_AVTORADIO\r\n");
  list.close();
  storage::Settings settings;
  settings.language = language;
  settings.windowSize = windowSize;
  settings.sound = false;
  settings.radioListFromDisk = true;
  if (!storage::SaveSettings(home.toStdString(), settings).ok) return false;
  const auto window = OpenMainWindow(home.toStdString(), 21);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return false;
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(200, 200));
  auto* left = window->findChild<QLabel*>("ImCalL");
  auto* right = window->findChild<QLabel*>("ImCalR");
  if (!WaitFor([&] { return left->isVisible() && right->isVisible(); }, 3000)) {
    std::fprintf(stderr, "extras_screenshots: the calendar cards are not shown\n");
    return false;
  }
  // The Russian window with the radio switched on by a click on its panel.
  auto* radio = window->findChild<QLabel*>("ImRadio");
  if (language == 1 && radio->isVisible()) {
    QTest::mouseClick(radio, Qt::LeftButton);
  }
  // The hint as a player's pointer resting on the right card shows it.
  QToolTip::showText(right->mapToGlobal(QPoint(30, 50)), right->toolTip(), right);
  WaitFor([] { return false; }, 500);
  const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
  return SavePicture(
      window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), path);
}

// The radio window over a list of three stations, the second one chosen and playing.
bool ShootRadio(int language, const QString& path) {
  QTemporaryDir parent;
  const std::filesystem::path program = std::filesystem::path(parent.path().toStdString()) / "P";
  std::filesystem::create_directories(program);
  QFile list(parent.filePath(extras::kStationListFromDisk));
  if (!list.open(QIODevice::WriteOnly)) return false;
  list.write(storage::Utf8ToCp1251(
                 "RUS#AVTORAD#Авторадио Moscow#Russian Federation#http://127.0.0.1:9/a#"
                 "RRADIO_LOGO_AVTORADIO\r\n"
                 "RUS#RUSSKOE#Русское радио#Russian Federation#http://127.0.0.1:9/r#R\r\n"
                 "RUS#CLASSIC#Радио Классика#Russian Federation#http://127.0.0.1:9/c#R\r\n")
                 .c_str());
  list.close();
  SetLanguage(language);
  ApplyControlFont();
  extras::RadioPlayer player;
  extras::RadioController radio(program, false, player);
  radio.LoadRadio({QStringLiteral(KLONDAR_LIBRARY_DIR)});
  if (!radio.Available()) return false;
  extras::TFormRadio window(radio);
  window.show();
  window.findChild<QListWidget*>("ListBoxStation")->setCurrentRow(1);
  QTest::mouseClick(window.findChild<QPushButton*>("ImOnOff"), Qt::LeftButton);
  WaitFor([] { return false; }, 300);
  const bool ok = SavePicture(window.grab(), path);
  SetLanguage(0);
  ApplyControlFont();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 || !QDir().mkpath(argv[1])) {
    std::fprintf(stderr, "usage: extras_screenshots OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const struct {
    int language;
    const char* name;
  } languages[] = {{0, "english"}, {1, "russian"}};
  const struct {
    int size;
    const char* name;
  } sizes[] = {{5, "large"}, {1, "small"}};
  for (const auto& language : languages) {
    for (const auto& size : sizes) {
      const QString path = dir + "/calendar-" + language.name + "-" + size.name + ".png";
      if (!Shoot(language.language, size.size, path)) {
        std::fprintf(stderr, "extras_screenshots: %s failed\n", qPrintable(path));
        return 1;
      }
    }
  }
  for (const auto& language : languages) {
    const QString path = dir + "/radio-" + language.name + ".png";
    if (!ShootRadio(language.language, path)) {
      std::fprintf(stderr, "extras_screenshots: %s failed\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
