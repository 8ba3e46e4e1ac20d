// The calendar library and the two calendar cards, with a clock the test sets.
#include "extras/calendar_cards.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <set>
#include <string>

#include "extras/calendar_pages.h"
#include "extras/holiday_table.h"
#include "table/look/resource_library.h"
#include "table/look/words.h"

namespace klondar::extras {
namespace {

// Gives a one-folder search list naming the library directory that the build defines as
// KLONDAR_LIBRARY_DIR. Both ResourceLibrary and CalendarCards take such a list of folders to try
// in turn.
QStringList BuiltLibrary() { return {QStringLiteral(KLONDAR_LIBRARY_DIR)}; }

// Returns true at the first pixel whose alpha is exactly 0. A picture whose pixels are only partly
// transparent counts as having no transparency, and an empty image returns false.
bool HasTransparency(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) return true;
    }
  }
  return false;
}

// Gathers the names into a set, so a picture shared by several holidays is checked only once. The
// names come from twelve zodiac indices, twelve YearAnimalPicture inputs and every holiday row.
// Each named picture must load, have a fully transparent pixel and fit its drawing spot on the
// page. An unknown name, R_NOTHING, must give a null image and not a failure.
TEST(CalendarLibrary, HoldsEveryPictureTheCalendarNames) {
  const table::ResourceLibrary library(kCalendarLibrary, BuiltLibrary());
  ASSERT_TRUE(library.Loaded());
  EXPECT_EQ(library.Picture("R_BASE").size(), kCalendarPageSize);
  std::set<std::string> names;
  for (int i = 0; i < 12; ++i) {
    names.insert(ZodiacPicture(i));
    names.insert(YearAnimalPicture(i));
  }
  // Dereferences each parsed row directly, so it depends on every row parsing, which
  // HolidayTable.EveryRowHasItsFieldsAndTenNames asserts.
  for (const std::string_view row : HolidayRows()) names.insert(ParseHolidayRow(row)->picture);
  for (const std::string& name : names) {
    const QImage picture = library.Picture(QString::fromStdString(name));
    ASSERT_FALSE(picture.isNull()) << name;
    EXPECT_TRUE(HasTransparency(picture)) << name;
    // Drawn at (3, 27) or, for the zodiac, at (17, 65): inside the page.
    EXPECT_LE(picture.width(), 54) << name;
    EXPECT_LE(picture.height(), 73) << name;
  }
  EXPECT_TRUE(library.Picture("R_NOTHING").isNull());
}

// Puts a file with the library's name but no resource content into an empty folder. With only that
// folder the library must report not loaded. Listing the built folder second shows that the search
// moves on past a file that fails to load.
TEST(CalendarLibrary, AMissingOrDamagedLibraryIsNotLoaded) {
  QTemporaryDir empty;
  QFile damaged(QDir(empty.path()).filePath(kCalendarLibrary));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not a resource file");
  damaged.close();
  EXPECT_FALSE(table::ResourceLibrary(kCalendarLibrary, {empty.path()}).Loaded());
  // The next folder is tried after a damaged one.
  EXPECT_TRUE(table::ResourceLibrary(kCalendarLibrary, {empty.path(), BuiltLibrary()[0]}).Loaded());
}

class CalendarCardsTest : public ::testing::Test {
 protected:
  // Setting language 0 before and after every test keeps the global language English, so the
  // Russian switch in HintsFollowTheLanguage cannot reach later tests.
  void SetUp() override { table::SetLanguage(0); }
  void TearDown() override { table::SetLanguage(0); }

  // Builds a fresh CalendarCards on window_ with a clock lambda that reads now_ through this. A
  // test changes the date by assigning now_ before the next ShowCalendar or Tick. Reassigning
  // cards_ destroys the previous instance.
  CalendarCards& Cards(QStringList folders = BuiltLibrary()) {
    cards_ = std::make_unique<CalendarCards>(&window_, std::move(folders), [this] { return now_; });
    return *cards_;
  }
  // Calls the timer slot directly, so one page turn happens at once without waiting the 10-second
  // interval.
  void Tick() { cards_->OnTimerCal(); }

  // Declared before cards_, so members destruct in reverse order and cards_ goes while window_
  // still exists.
  QWidget window_;
  // Saturday 21 September 2024 at noon, a day with two holidays and so four pages.
  QDateTime now_{QDate(2024, 9, 21), QTime(12, 0)};
  std::unique_ptr<CalendarCards> cards_;
};

// The left card keeps the zodiac hint while the right card cycles pages 1 to 3. It starts on the
// year animal and wraps after the last holiday, so four ticks show Year, Kulikovo, Nativity, Year.
TEST_F(CalendarCardsTest, RightCardTurnsThroughTheYearAndTheHolidays) {
  CalendarCards& cards = Cards();
  window_.show();
  ASSERT_TRUE(cards.ShowCalendar(table::WindowGeometry{}));
  EXPECT_TRUE(cards.Shown());
  EXPECT_TRUE(cards.Timer()->isActive());
  EXPECT_EQ(cards.Timer()->interval(), 10'000);
  EXPECT_EQ(cards.PageCount(), 4);
  EXPECT_EQ(cards.Left()->toolTip(), "Virgo");
  const QStringList expected = {
      "Year Of The Dragon",
      "The day of the victory of Russian regiments in the battle of Kulikovo (644-th anniversary, "
      "Russian Festival)",
      "Nativity Of The Virgin (The Orthodox holiday)", "Year Of The Dragon"};
  for (const QString& hint : expected) {
    EXPECT_EQ(cards.Right()->toolTip(), hint);
    Tick();
  }
}

// 5 March 2024 has no holidays, so there are only the zodiac and year pages. Each of three ticks
// wraps the single right-hand page back to itself.
TEST_F(CalendarCardsTest, ADayWithoutHolidaysShowsTheYearOnEveryTurn) {
  now_ = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
  CalendarCards& cards = Cards();
  ASSERT_TRUE(cards.ShowCalendar(table::WindowGeometry{}));
  EXPECT_EQ(cards.PageCount(), 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cards.Right()->toolTip(), "Year Of The Dragon");
    Tick();
  }
}

// The clock moves past midnight into Sunday, and the tick alone must notice the new date and
// rebuild. The page count drops to 2, and the first image in Pages().TB changes.
TEST_F(CalendarCardsTest, ANewDayRebuildsThePages) {
  CalendarCards& cards = Cards();
  ASSERT_TRUE(cards.ShowCalendar(table::WindowGeometry{}));
  const QImage saturday = cards.Pages().TB[0];
  now_ = QDateTime(QDate(2024, 9, 22), QTime(0, 0, 5));
  Tick();
  EXPECT_EQ(cards.PageCount(), 2);
  EXPECT_EQ(cards.Right()->toolTip(), "Year Of The Dragon");
  EXPECT_NE(cards.Pages().TB[0], saturday);
  // Sunday's number is red.
  auto redPixels = [](const QImage& page) {
    int red = 0;
    for (int y = 22; y < 42; ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
      }
    }
    return red;
  };
  EXPECT_GT(redPixels(cards.Pages().TB[0]), 5);
  EXPECT_EQ(redPixels(saturday), 0);
}

// The language changes after construction but before ShowCalendar, so the hints are taken in the
// language current at show time.
TEST_F(CalendarCardsTest, HintsFollowTheLanguage) {
  CalendarCards& cards = Cards();
  table::SetLanguage(1);
  ASSERT_TRUE(cards.ShowCalendar(table::WindowGeometry{}));
  EXPECT_EQ(cards.Left()->toolTip(), "Дева");
  EXPECT_EQ(cards.Right()->toolTip(), "Год Дракона");
}

// The folder lacks the library, so ShowCalendar returns false. Both cards stay hidden and the
// timer stays stopped even though the window is shown.
TEST_F(CalendarCardsTest, WithoutTheLibraryNothingIsShown) {
  QTemporaryDir empty;
  CalendarCards& cards = Cards({empty.path()});
  window_.show();
  EXPECT_FALSE(cards.ShowCalendar(table::WindowGeometry{}));
  EXPECT_FALSE(cards.Left()->isVisible());
  EXPECT_FALSE(cards.Right()->isVisible());
  EXPECT_FALSE(cards.Timer()->isActive());
}

// HideCalendar must both clear Shown and stop the timer, so no turns fire while the cards are
// hidden.
TEST_F(CalendarCardsTest, HidingStopsTheTurns) {
  CalendarCards& cards = Cards();
  window_.show();
  ASSERT_TRUE(cards.ShowCalendar(table::WindowGeometry{}));
  cards.HideCalendar();
  EXPECT_FALSE(cards.Shown());
  EXPECT_FALSE(cards.Timer()->isActive());
}

}  // namespace
}  // namespace klondar::extras
