// The two calendar cards of the menu screen: ImCalL shows today's page, ImCalR turns every
// ten seconds (TimerCal) through the year's animal and the day's holidays, each page with
// its hint. A new day rebuilds the pages.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>

#include "extras/calendar_drawing.h"
#include "table/look/window_geometry.h"

class QLabel;
class QTimer;
class QWidget;

namespace klondar::extras {

inline constexpr int kCalendarTurnMs = 10'000;

class CalendarCards : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<QDateTime()>;
  // The cards are children of window, hidden until shown; folders are where the picture
  // library is looked for; clock gives the time (the system's when empty).
  CalendarCards(QWidget* window, QStringList folders, Clock clock = {});

  // Where the cards stand at a window size: 60 x 100 at every size, their places following
  // the stretched layout.
  static std::array<QRect, 2> Places(const table::WindowGeometry& g);

  // ShowCalendar: builds today's pages in the current language and shows them, the right
  // card on its first turn; without the library both cards stay hidden and it returns false.
  bool ShowCalendar(const table::WindowGeometry& g);
  // Leaving the menu screen.
  void HideCalendar();

  bool Shown() const;
  int PageCount() const { return count_; }
  // The page the right card shows next, 2 .. PageCount().
  int NextPage() const { return next_; }
  const TInfoCal& Pages() const { return pages_; }
  QLabel* Left() const { return ImCalL; }
  QLabel* Right() const { return ImCalR; }
  QTimer* Timer() const { return TimerCal; }

  // TimerCal's tick: a new day rebuilds the pages, otherwise the right card turns.
  void OnTimerCal();

 private:
  void ShowNextPage();

  QStringList folders_;
  Clock clock_;
  table::WindowGeometry geometry_;
  QLabel* ImCalL = nullptr;
  QLabel* ImCalR = nullptr;
  QTimer* TimerCal = nullptr;
  TInfoCal pages_;
  int count_ = 0;
  int next_ = 2;
  QDate builtFor_;
};

}  // namespace klondar::extras
