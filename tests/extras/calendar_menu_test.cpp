// The calendar cards and the radio panel on the menu screen of the main window: at every
// window size they keep their size and stand clear of everything else the menu shows; a game
// hides them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include "gui_driver.h"

namespace klondar::table {
namespace {

using namespace testing;

TEST(CalendarOnTheMenu, StandsClearOfTheMenuAtEveryWindowSize) {
  for (const WindowSize size :
       {WindowSize::kLarge, WindowSize::kAverage2, WindowSize::kAverage1, WindowSize::kSmall}) {
    QTemporaryDir home;
    TableOptions options;
    options.windowSize = size;
    options.sounds = false;
    TForm1 window(options, home.path().toStdString(), 3);
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 200));
    ASSERT_EQ(window.CurrentScreen(), Screen::kMenu);
    const auto* left = window.findChild<QLabel*>("ImCalL");
    const auto* right = window.findChild<QLabel*>("ImCalR");
    ASSERT_TRUE(left->isVisible() && right->isVisible());
    std::vector<QRect> taken{window.Menu().scrolls[0], window.Menu().scrolls[1],
                             window.Menu().caption};
    if (window.Menu().clocks) {
      taken.push_back((*window.Menu().clocks)[0]);
      taken.push_back((*window.Menu().clocks)[1]);
    }
    for (const QWidget* child : window.findChildren<QWidget*>()) {
      if (child->isVisible() && child != left && child != right && child->parent() == &window) {
        taken.push_back(child->geometry());
      }
    }
    for (const QLabel* card : {left, right}) {
      EXPECT_EQ(card->size(), QSize(60, 100));
      EXPECT_TRUE(window.rect().contains(card->geometry()));
      for (const QRect& other : taken) {
        EXPECT_FALSE(card->geometry().intersects(other))
            << static_cast<int>(size) << " " << card->objectName().toStdString();
      }
    }
    // The radio panel from a window scale of 1.6, clear of everything else too.
    const auto* radio = window.findChild<QLabel*>("ImRadio");
    EXPECT_EQ(radio->isVisible(), window.Geometry().s >= 1.6) << static_cast<int>(size);
    if (radio->isVisible()) {
      EXPECT_TRUE(window.rect().contains(radio->geometry()));
      for (const QRect& other : taken) {
        if (other == radio->geometry()) continue;
        EXPECT_FALSE(radio->geometry().intersects(other))
            << other.x() << "," << other.y() << " " << other.width() << "x" << other.height();
      }
    }
    EnterAsNewPlayer(window, "Anna");
    ASSERT_TRUE(WaitFor([&] { return window.CurrentScreen() == Screen::kTable; }));
    EXPECT_FALSE(left->isVisible() || right->isVisible() || radio->isVisible());
  }
}

}  // namespace
}  // namespace klondar::table
