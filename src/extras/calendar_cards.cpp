/*
 * Places and drives the two calendar cards on the menu window. ShowCalendar builds the day's pages
 * through BuildCalendar, puts page 1 on the left card and starts TimerCal. Each tick either turns
 * the right card to the next page or, on a new date, calls ShowCalendar again with the stored
 * geometry. next_ and count_ hold the turning state that ShowCalendar and ShowNextPage share.
 */
#include "extras/calendar_cards.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "table/look/words.h"

namespace klondar::extras {

namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The cards stand as a pair in the window's middle below the menu buttons, the design's
// gap between them at every size.
constexpr int kTop = 370;
constexpr int kGap = 20;

}  // namespace

CalendarCards::CalendarCards(QWidget* window, QStringList folders, Clock clock)
    : QObject(window), folders_(std::move(folders)), clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return QDateTime::currentDateTime(); };
  for (QLabel** card : {&ImCalL, &ImCalR}) {
    *card = new QLabel(window);
    (*card)->setFixedSize(kCalendarPageSize);
    (*card)->hide();
  }
  ImCalL->setObjectName("ImCalL");
  ImCalR->setObjectName("ImCalR");
  TimerCal = new QTimer(this);
  TimerCal->setObjectName("TimerCal");
  TimerCal->setInterval(kCalendarTurnMs);
  connect(TimerCal, &QTimer::timeout, this, &CalendarCards::OnTimerCal);
}

std::array<QRect, 2> CalendarCards::Places(const table::WindowGeometry& g) {
  // The layout scale, plus 50 for each unit of stretch: sy 1.5 gives 555 + 25 = 580.
  const int y = Round(kTop * g.sy) + Round((g.sy - 1) * 50);
  // In an 800-wide client the left card spans x 330..390 and the right one 410..470.
  const int middle = g.client.width() / 2;
  return {QRect(QPoint(middle - kGap / 2 - kCalendarPageSize.width(), y), kCalendarPageSize),
          QRect(QPoint(middle + kGap / 2, y), kCalendarPageSize)};
}

bool CalendarCards::ShowCalendar(const table::WindowGeometry& g) {
  geometry_ = g;
  const std::array<QRect, 2> places = Places(g);
  // The cards are moved before the build, so they sit right even if the build fails.
  ImCalL->move(places[0].topLeft());
  ImCalR->move(places[1].topLeft());
  const QDate today = clock_().date();
  TInfoCal pages;
  int count = 0;
  // On failure the timer is stopped too, so no later tick retries the build.
  if (!BuildCalendar(folders_, today, table::Language(), pages, count)) {
    HideCalendar();
    count_ = 0;
    return false;
  }
  pages_ = std::move(pages);
  count_ = count;
  builtFor_ = today;
  ImCalL->setPixmap(QPixmap::fromImage(pages_.TB[0]));
  ImCalL->setToolTip(pages_.Hint[0]);
  // ShowNextPage then puts page 2 on the right card and moves next_ on to 3.
  next_ = 2;
  ImCalL->show();
  ImCalR->show();
  ShowNextPage();
  TimerCal->start();
  return true;
}

void CalendarCards::HideCalendar() {
  TimerCal->stop();
  ImCalL->hide();
  ImCalR->hide();
}

bool CalendarCards::Shown() const { return ImCalL->isVisible() && ImCalR->isVisible(); }

void CalendarCards::OnTimerCal() {
  // Any tick of a later day rebuilds, also after the machine slept through midnight.
  if (clock_().date() != builtFor_) {
    ShowCalendar(geometry_);
    return;
  }
  ShowNextPage();
}

void CalendarCards::ShowNextPage() {
  // With fewer than two pages, the right card keeps whatever it showed before.
  if (count_ < 2) return;
  const std::size_t page = static_cast<std::size_t>(next_ - 1);
  ImCalR->setPixmap(QPixmap::fromImage(pages_.TB[page]));
  ImCalR->setToolTip(pages_.Hint[page]);
  // Pages 2..count_ cycle: with 4 pages the right card shows 2, 3, 4, 2 and so on.
  next_ = next_ >= count_ ? 2 : next_ + 1;
}

}  // namespace klondar::extras
