// The hint on the table, offscreen, against the expert computer at the average 2 size:
// hint-bid.png (the bid said in the player's bubble) when the player speaks in the deal, and
// hint-card.png (the advised card marked in the own hand) in the second trick, and after the
// deal review.png, the review of the player's cards.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <iostream>

#include "screenshot_driver.h"

using namespace klondar;
using namespace klondar::table;
using namespace klondar::table::testing;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? argv[1] : "screenshots";
  QDir().mkpath(folder);
  QTemporaryDir home;
  std::unique_ptr<TForm1> window = OpenClubWindow(home.path().toStdString(), 8);
  if (!window) return 1;
  storage::Settings settings = QuickGameSettings();
  settings.expertComputer = true;
  settings.windowSize = 4;
  window->UseSettings(settings);
  if (EnterAsNewPlayer(*window, "Hanna") != 1) return 1;
  const GameState& s = window->State();
  auto* b7 = ButtonOf(window.get(), "Button7");
  auto* b8 = ButtonOf(window.get(), "Button8");
  bool bidShot = false;
  bool cardShot = false;
  for (int guard = 0; guard < 200; ++guard) {
    if (!WaitFor([&] {
          return !window->StepRunning() &&
                 (b7->isEnabled() || b8->isEnabled() || s.phase == phase::kPlayLocal);
        })) {
      return 1;
    }
    if (s.phase == phase::kBid1Local && b8->isEnabled() && !bidShot) {
      QTest::keyClick(window.get(), Qt::Key_H);
      WaitFor([&] { return !window->StepRunning(); });
      bidShot = SavePicture(window->grab(), folder + "/hint-bid.png");
      Click(window->Scene().bubbles[2].text.endsWith("To Play") ? b7 : b8);
      continue;
    }
    if (s.phase == phase::kPlayLocal && s.trickNumber == 2 && !cardShot) {
      QTest::keyClick(window.get(), Qt::Key_H);
      WaitFor([&] { return !window->StepRunning() && !window->Scene().hinted.IsEmpty(); });
      cardShot = SavePicture(window->grab(), folder + "/hint-card.png");
      PlayFirstLegalCard(*window);
      continue;
    }
    if (b7->text() == "Next Round" || b7->text() == "To sum up of game") {
      // The review of the deal, its window taken as the player sees it.
      bool reviewShot = false;
      ModalAnswerer review("TFormReview", [&](QWidget* dialog) {
        reviewShot = SavePicture(dialog->grab(), folder + "/review.png");
        static_cast<QDialog*>(dialog)->accept();
      });
      QTest::keyClick(window.get(), Qt::Key_R);
      WaitFor([&] { return reviewShot && !window->StepRunning(); });
      std::cout << "hint-card.png " << (cardShot ? "written" : "failed") << ", hint-bid.png "
                << (bidShot ? "written" : "not in this deal") << ", review.png "
                << (reviewShot ? "written" : "failed") << "\n";
      return cardShot && reviewShot ? 0 : 1;
    }
    if (s.phase == phase::kPlayLocal) {
      PlayFirstLegalCard(*window);
      continue;
    }
    if (s.phase == phase::kDealOver) return 1;
    Click(b7->isEnabled() ? b7 : b8);
  }
  return 1;
}
