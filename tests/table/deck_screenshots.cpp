// Screenshots of the table with decks, back sets and backgrounds of the card libraries, at
// "Small" and "Large window", drawn offscreen:
//   deck_screenshots OUTDIR
// Writes OUTDIR/DECK-SIZE-menu.png (the menu on the chosen background), DECK-SIZE-bidding.png
// (the first bid, the stock with the turned-up card) and DECK-SIZE-trick.png (the third trick
// on the table) for DECK egypt, skat-german and italian, SIZE small and large.
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "screenshot_driver.h"
#include "storage/settings.h"

namespace {

using namespace klondar;
using namespace klondar::table;
using namespace klondar::table::testing;

struct Look {
  const char* name;
  int deck;
  int backSet;
  int backgroundKind;
  int backgroundVariant;
};

bool Shoot(const Look& look, WindowSize size, const QString& dir, const QString& suffix) {
  QTemporaryDir home;
  const std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / "game";
  std::filesystem::create_directories(folder);
  TableOptions options;
  options.windowSize = size;
  options.sounds = false;
  options.flightSpeed = 6;
  TForm1 window(options, folder, 21);
  storage::Settings settings;
  settings.sound = false;
  settings.music = false;
  settings.flightSpeed = 6;
  settings.flyingCards = false;
  settings.windowSize = static_cast<int>(size);
  settings.deckStyle = look.deck;
  settings.backSet = look.backSet;
  settings.backgroundKind = look.backgroundKind;
  settings.backgroundVariant = look.backgroundVariant;
  window.UseSettings(settings);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 200));
  const QString base = dir + "/" + look.name + "-" + suffix;
  if (!SavePicture(window.grab(), base + "-menu.png")) return false;
  EnterAsNewPlayer(window, "Anna");
  auto* b7 = ButtonOf(&window, "Button7");
  if (!WaitFor([&] { return !window.StepRunning() && b7->isEnabled(); })) return false;
  if (!SavePicture(window.grab(), base + "-bidding.png")) return false;
  if (!PlayIntoTheDeal(window)) return false;
  return SavePicture(window.grab(), base + "-trick.png");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: deck_screenshots OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(dir);
  const Look looks[] = {
      {"egypt", 3, 4, 5, 4}, {"skat-german", 29, 9, 8, 0}, {"italian", 46, 12, 1, 2}};
  for (const Look& look : looks) {
    for (const auto& [size, suffix] :
         {std::pair{WindowSize::kSmall, "small"}, std::pair{WindowSize::kLarge, "large"}}) {
      if (!Shoot(look, size, dir, suffix)) {
        std::fprintf(stderr, "deck_screenshots: %s at %s failed\n", look.name, suffix);
        return 1;
      }
    }
  }
  return 0;
}
