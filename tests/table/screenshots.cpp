// Screenshots of the window as the X server shows it: the menu and the table in the middle
// of a deal, at each of the five window sizes. Run under Xvfb on a screen that holds the
// largest window (1520 x 1000); full screen takes the whole screen:
//   table_screenshots OUTDIR
// Writes OUTDIR/menu-SIZE.png and table-SIZE.png for SIZE small, average1, average2, large
// and full; OUTDIR/chat-SIZE.png for small, large and full, that table as a network game
// shows it (chat log, chat line, send button, move clocks); OUTDIR/popup.png, the popup
// menu over the small table; OUTDIR/history.png, the history viewer with a few games; and
// OUTDIR/outcome-failed-en.png and -ru.png, the small table as a failed contract is scored,
// in English and Russian.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>

#include "engine/engine.h"
#include "screenshot_driver.h"
#include "storage/history_file.h"
#include "table/dialogs/history_window.h"
#include "table/dialogs/suit_dialog.h"
#include "table/look/fonts.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/scene/table_painter.h"

namespace {

using namespace klondar;
using namespace klondar::table;
using namespace klondar::table::testing;

// The window's table as a network game shows it, painted from its scene: four chat lines
// in the four colours, one of them cut, the move clocks, and stand-ins for the chat line
// and its send button where the layout puts them.
bool ShootChat(TForm1& window, const QString& dir, const QString& suffix) {
  const WindowGeometry& g = window.Geometry();
  const TableLayout& layout = window.Layout();
  TableScene scene = window.Scene();
  scene.chatShown = true;
  scene.clock = {-1, 21, 6};
  AppendChatLine(scene, g, 1, "Hello!");
  AppendChatLine(scene, g, 2, "Good luck");
  AppendChatLine(scene, g, 3, "Extraordinarily");
  AppendChatLine(scene, g, 4, "gg wp");
  CardPictures cards;
  cards.Load(g, QDate::currentDate());
  ScaledPictures pictures;
  QPixmap shot(g.client);
  QPainter p(&shot);
  PaintTable(p, scene, {g, layout, cards, pictures, true});
  QLineEdit line("Nice move");
  line.setMaxLength(15);
  line.setFont(TableFont(ChatFontPixels(g), false));
  line.resize(layout.chatLine.size());
  line.render(&p, layout.chatLine.topLeft());
  QToolButton send;
  send.setArrowType(Qt::RightArrow);
  send.resize(layout.chatSend.size());
  send.render(&p, layout.chatSend.topLeft());
  p.end();
  return SavePicture(shot, dir + "/chat-" + suffix + ".png");
}

// A program folder of its own: what the game keeps beside it (the chat's and the radio's
// files in the folder above) stays in the temporary folder.
std::filesystem::path ProgramFolder(const QTemporaryDir& home) {
  const std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / "game";
  std::filesystem::create_directories(folder);
  return folder;
}

bool ShootSize(WindowSize size, const QString& dir, const QString& suffix) {
  TableOptions options;
  options.windowSize = size;
  options.sounds = false;
  options.flightSpeed = 5;
  QTemporaryDir home;
  TForm1 window(options, ProgramFolder(home), 21);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 200));
  if (!ShootWindow(window, dir + "/menu-" + suffix + ".png")) return false;
  EnterAsNewPlayer(window, "Anna");
  if (!PlayIntoTheDeal(window)) return false;
  if (!ShootWindow(window, dir + "/table-" + suffix + ".png")) return false;
  if (size == WindowSize::kSmall || size == WindowSize::kLarge || size == WindowSize::kFullScreen) {
    if (!ShootChat(window, dir, suffix)) return false;
  }
  if (size != WindowSize::kSmall) return true;
  // The popup menu over the table, once.
  auto* menu = window.findChild<QMenu*>("PopupMenu1");
  menu->popup(window.mapToGlobal(QPoint(20, 20)));
  WaitFor([menu] { return menu->isVisible(); }, 2000);
  WaitFor([] { return false; }, 200);
  const bool shot = SavePicture(menu->grab(), dir + "/popup.png");
  menu->hide();
  return shot;
}

// Seed 6, with a player who passes in both bidding rounds: the computer takes the first
// deal and fails. The table as that deal is scored, with the captioned score boards.
bool ShootFailedContract(int language, const QString& dir, const QString& suffix) {
  SetLanguage(language);
  TableOptions options;
  options.sounds = false;
  options.flightSpeed = 5;
  QTemporaryDir home;
  TForm1 window(options, ProgramFolder(home), 6);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 200));
  EnterAsNewPlayer(window, "Anna");
  ModalAnswerer trump("TFormMastKlo", [](QWidget* dialog) {
    Click(static_cast<TFormMastKlo*>(dialog)->PassButton());
  });
  const GameState& s = window.State();
  auto* b7 = ButtonOf(&window, "Button7");
  auto* b8 = ButtonOf(&window, "Button8");
  bool ended = false;
  for (int guard = 0; guard < 200 && !ended; ++guard) {
    if (!WaitFor([&] {
          return !window.StepRunning() &&
                 (b7->isEnabled() || b8->isEnabled() || s.phase == phase::kPlayLocal);
        })) {
      break;
    }
    if (s.phase == phase::kDealOver) {
      ended = true;
    } else if (s.phase == phase::kPlayLocal) {
      PlayFirstLegalCard(window);
    } else if (b8->isEnabled() && s.phase == phase::kBid1Local) {
      Click(b8);
    } else {
      Click(b7);
    }
  }
  const bool failed = ended && s.taker == 1 && s.dealPoints[1] <= s.dealPoints[2];
  const bool shot = failed && ShootWindow(window, dir + "/outcome-failed-" + suffix + ".png");
  // The game runs on; leave without the question.
  window.hide();
  SetLanguage(0);
  return shot;
}

bool ShootHistory(const QString& dir) {
  QTemporaryDir home;
  if (!home.isValid()) return false;
  const std::filesystem::path folder = home.path().toStdString();
  const storage::HistoryEntry games[] = {{"Anna", 1, 120, 6.0, storage::HistoryKind::kLocal},
                                         {"Anna", 2, -40, 2.5, storage::HistoryKind::kLocal},
                                         {"Bo/Cy", 1, 301, 15.05, storage::HistoryKind::kNetwork},
                                         {"Mr.X", 12, -7, -0.35, storage::HistoryKind::kAccount}};
  int minute = 0;
  for (const storage::HistoryEntry& game : games) {
    if (!storage::AppendHistory(folder, {&game, 1}, {2026, 12, 11, 9, minute += 7}).ok) {
      return false;
    }
  }
  TFHistory window(folder, 2, nullptr);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  WaitFor([] { return false; }, 300);
  const QPixmap shot = window.grab();
  return SavePicture(shot, dir + "/history.png");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: table_screenshots OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) return 1;
  const struct {
    WindowSize size;
    const char* name;
  } sizes[] = {{WindowSize::kSmall, "small"},
               {WindowSize::kAverage1, "average1"},
               {WindowSize::kAverage2, "average2"},
               {WindowSize::kLarge, "large"},
               {WindowSize::kFullScreen, "full"}};
  for (const auto& size : sizes) {
    if (!ShootSize(size.size, dir, size.name)) {
      std::fprintf(stderr, "table_screenshots: failed at %s\n", size.name);
      return 1;
    }
  }
  for (const auto& [language, suffix] : {std::pair{0, "en"}, std::pair{1, "ru"}}) {
    if (!ShootFailedContract(language, dir, suffix)) {
      std::fprintf(stderr, "table_screenshots: failed at the failed contract (%s)\n", suffix);
      return 1;
    }
  }
  if (!ShootHistory(dir)) {
    std::fprintf(stderr, "table_screenshots: failed at the history viewer\n");
    return 1;
  }
  std::printf("screenshots written to %s\n", argv[1]);
  return 0;
}
