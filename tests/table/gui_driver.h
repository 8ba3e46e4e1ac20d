// Drives the main window as a player would: clicks on its buttons and cards, keys, and
// answers to the modal dialogs it opens, while the event loop runs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <thread>

#include "storage/settings.h"
#include "table/dialogs/suit_dialog.h"
#include "table/look/skin_button.h"
#include "table/shell/club_startup.h"
#include "table/shell/main_window.h"

namespace klondar::table::testing {

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > milliseconds) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Answers every modal dialog of the given object name with the handler, for as long as
// it lives; the handler gets the dialog and must close it.
class ModalAnswerer {
 public:
  ModalAnswerer(QString objectName, std::function<void(QWidget*)> handler)
      : name_(std::move(objectName)), handler_(std::move(handler)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal->objectName() == name_ && modal->isVisible()) {
        ++answered_;
        handler_(modal);
      }
    });
    timer_.start(15);
  }
  int Answered() const { return answered_; }

 private:
  QString name_;
  std::function<void(QWidget*)> handler_;
  QTimer timer_;
  int answered_ = 0;
};

inline QPushButton* ButtonOf(QWidget* parent, const char* name) {
  return parent->findChild<QPushButton*>(name);
}

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The middle of the visible strip of the own hand's card in slot.
inline QPoint CardPoint(const TForm1& window, int slot) {
  const HandRow& row = window.Scene().hand[2];
  int next = slot + 1;
  while (next <= 10 && row.cards[next].IsEmpty()) ++next;
  const int end = next <= 10 ? row.x[next] : row.x[slot] + row.cardWidth;
  return {(row.x[slot] + end) / 2, window.Layout().hand[2].center().y()};
}

inline void ClickCard(TForm1& window, int slot) {
  QTest::mouseClick(&window, Qt::LeftButton, {}, CardPoint(window, slot));
}

// Clicks the first card of the own hand that may be played; false when there is none.
inline bool PlayFirstLegalCard(TForm1& window) {
  for (int slot = 1; slot <= 9; ++slot) {
    if (!MayPlay(window.State(), 2, slot)) continue;
    ClickCard(window, slot);
    return true;
  }
  return false;
}

// Settings for games played quickly to their end: no sounds, flights or touches; 301 points.
inline storage::Settings QuickGameSettings() {
  storage::Settings settings;
  settings.sound = false;
  settings.music = false;
  settings.flyingCards = false;
  settings.flightSpeed = 6;
  settings.buttonSalute = false;
  settings.cardSalute = false;
  settings.rules.targetScore = 301;
  return settings;
}

// The window as the program starts it on a folder with its clubs, with quick-game settings,
// shown at the menu; nothing when a step of that fails.
inline std::unique_ptr<TForm1> OpenClubWindow(const std::filesystem::path& home,
                                              std::uint64_t seed) {
  if (!PrepareClubFiles(home, nullptr).usable) return nullptr;
  auto window = std::make_unique<TForm1>(TableOptions{}, home, seed);
  window->UseSettings(QuickGameSettings());
  window->UseClub(true, true);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  QTest::keyClick(window.get(), Qt::Key_Space);
  if (window->CurrentScreen() != Screen::kMenu) return nullptr;
  return window;
}

// Opens the popup menu with a right click on the background at `at` and clicks its item.
inline void ChoosePopupItem(QWidget& window, QPoint at, const char* item) {
  QTest::mouseClick(&window, Qt::RightButton, {}, at);
  auto* menu = window.findChild<QMenu*>("PopupMenu1");
  QAction* action = menu->findChild<QAction*>(item);
  WaitFor([&] { return menu->isVisible(); }, 2000);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// "New Player" on the menu, the "Welcome!" dialog answered with the name alone. Returns how
// many times the dialog was answered.
inline int EnterAsNewPlayer(TForm1& window, const QString& name) {
  ModalAnswerer welcome("TFormWelcome", [&](QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("NameEdit");
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
  });
  Click(ButtonOf(&window, "Button6"));
  return welcome.Answered();
}

// Plays with the inputs a player uses until the game is summed up, or until it reaches its
// target when `summedUp` is false; false when it got stuck.
inline bool PlayToTheGameEnd(TForm1& window, bool summedUp = true) {
  ModalAnswerer trump("TFormMastKlo", [](QWidget* dialog) {
    auto* mast = static_cast<TFormMastKlo*>(dialog);
    for (int suit = 1; suit <= 4; ++suit) {
      if (mast->SuitButton(suit)->isEnabled()) {
        Click(mast->SuitButton(suit));
        return;
      }
    }
  });
  const GameState& s = window.State();
  QPushButton* b7 = ButtonOf(&window, "Button7");
  QPushButton* b8 = ButtonOf(&window, "Button8");
  for (int guard = 0; guard < 5000; ++guard) {
    const bool ready = WaitFor([&] {
      return !window.StepRunning() &&
             ((b7->isEnabled() && b7->isVisible()) || (b8->isEnabled() && b8->isVisible()) ||
              s.phase == phase::kPlayLocal);
    });
    if (!ready) return false;
    if (s.gameSummarised != 0 || (!summedUp && s.phase == phase::kGameOver)) return true;
    if (s.phase == phase::kPlayLocal) {
      PlayFirstLegalCard(window);
    } else if (b8->isEnabled() && s.phase == phase::kBid1Local) {
      Click(b8);
    } else if (b7->isEnabled()) {
      Click(b7);
    } else {
      return false;
    }
  }
  return false;
}

}  // namespace klondar::table::testing
