// Clicks a player makes while a step runs reach the X server as real input (xdotool), the
// way a player's do, and must press nothing: "Buy cards" clicked three times buys once and
// shows the next button; it does not go on to exhibit the combinations and start the play.
// Runs under Xvfb; the window must sit where it asked to be, which Xvfb without a window
// manager grants.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "gui_driver.h"

namespace klondar::table::testing {
namespace {

TableOptions SlowFlights() {
  TableOptions options;
  options.flightSpeed = 2;  // the buying flights last well over the clicks' half second
  options.sounds = false;
  options.saluteButtons = false;
  options.saluteCards = false;
  return options;
}

// Plays with the mouse through QTest up to "Buy cards", taking the proposed trump when asked
// (so the trump dialog of the second round never comes).
bool PlayToBuying(TForm1& window) {
  const GameState& s = window.State();
  auto* b7 = ButtonOf(&window, "Button7");
  for (int guard = 0; guard < 20; ++guard) {
    if (!WaitFor([&] { return !window.StepRunning() && b7->isEnabled(); })) return false;
    if (s.phase == phase::kBuyPending) return true;
    Click(b7);
  }
  return false;
}

TEST(InputDuringAStep, ClicksMadeWhileCardsFlyPressNothing) {
  if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "xdotool missing";
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  TForm1 window(SlowFlights(), home.path().toStdString(), 16);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, 300));
  EnterAsNewPlayer(window, "Anna");
  ASSERT_EQ(window.CurrentScreen(), Screen::kTable);
  ASSERT_TRUE(PlayToBuying(window));

  auto* b7 = ButtonOf(&window, "Button7");
  const QPoint at = b7->mapToGlobal(b7->rect().center());
  QProcess xdotool;
  xdotool.start("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                            "click", "--repeat", "3", "--delay", "200", "1"});
  ASSERT_TRUE(xdotool.waitForStarted());
  // The first click's step runs inside this wait, the other clicks arrive during it.
  ASSERT_TRUE(WaitFor([&] { return xdotool.state() == QProcess::NotRunning; }));
  ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
  WaitFor([] { return false; }, 500);  // whatever was held back has had its chance

  const GameState& s = window.State();
  EXPECT_EQ(s.nextDeckCard, 19) << "both players bought their three cards";
  EXPECT_TRUE(s.phase == phase::kExchangePending || s.phase == phase::kCombinationsPending)
      << "phase " << int(s.phase) << ": a click made during the flights pressed the next button";
  EXPECT_FALSE(window.StepRunning());
}

}  // namespace
}  // namespace klondar::table::testing
