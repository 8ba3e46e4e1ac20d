/*
 * Animates a card flying across the table. FlightPoints gives the path, and SpriteFlight::Run
 * draws the card at each point into the work image. It restores the previous spot from the
 * background and hands only the changed rectangles to the FlightScreen. FlightPacer turns the
 * speed into a pause after each step, which goes to FlightScreen::Sleep.
 */
#include "table/scene/sprite_flight.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace klondar::table {

// Time spent handling pending events counts against the pause; e.g. 10 ms with 4 ms of events
// sleeps 6 ms, and none when the events take longer.
void PauseAnimation(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const auto left =
      std::chrono::milliseconds(milliseconds) - std::chrono::milliseconds(clock.elapsed());
  if (left.count() > 0) std::this_thread::sleep_for(left);
}

std::vector<QPoint> FlightPoints(QPoint from, QPoint to) {
  std::vector<QPoint> points;
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  // The longer axis advances one pixel per point, so a path has max(|dx|, |dy|) points. This
  // branch divides by dx only when dx is nonzero, because it is reached with dx == 0 only if dy ==
  // 0 too, and then the loop does not run.
  if (std::abs(dx) >= std::abs(dy)) {
    const int step = dx > 0 ? 1 : -1;
    for (int x = from.x(); x != to.x();) {
      x += step;
      // The other coordinate is interpolated and rounded half away from zero, e.g. (0,0) to (4,2)
      // gives (1,1), (2,1), (3,2), (4,2).
      const double y = static_cast<double>(dy) * (x - from.x()) / dx + from.y();
      points.emplace_back(x, static_cast<int>(std::lround(y)));
    }
  } else {
    const int step = dy > 0 ? 1 : -1;
    for (int y = from.y(); y != to.y();) {
      y += step;
      const double x = static_cast<double>(dx) * (y - from.y()) / dy + from.x();
      points.emplace_back(static_cast<int>(std::lround(x)), y);
    }
  }
  return points;
}

// Speeds 1 and 2 pause 2 and 1 ms after every step; speeds 5 and 6 and any other value never
// pause.
int FlightPacer::PauseAfterStep(int speed) {
  switch (speed) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      // Speeds 3 and 4 advance the same counter, so switching speed carries the count over.
      return ++steps_ % 2 == 0 ? 1 : 0;
    case 4:
      return ++steps_ % 3 == 0 ? 1 : 0;
    default:
      return 0;
  }
}

SpriteFlight::SpriteFlight(const QImage& background, QImage& work, const QPixmap& card,
                           FlightScreen& screen)
    : background_(background), work_(work), card_(card), screen_(screen) {}

// Restoring the old rectangle from the background before drawing the new one leaves no trail; the
// two images must share coordinates for this copy to work.
void SpriteFlight::DrawAt(QPoint at) {
  const QRect old = current_;
  current_ = QRect(at, card_.size());
  QPainter p(&work_);
  if (!old.isNull()) p.drawImage(old.topLeft(), background_, old);
  p.drawPixmap(at, card_);
  p.end();
  // The old rectangle is sent only after the first frame, and the new one always.
  if (!old.isNull()) screen_.Present(Grown(old));
  screen_.Present(Grown(current_));
}

void SpriteFlight::Run(QPoint from, QPoint to, int speed, bool eraseAtEnd, FlightPacer& pacer) {
  // Clearing the rectangle keeps the first DrawAt from restoring a spot left over from an earlier
  // Run.
  current_ = QRect();
  DrawAt(from);
  bool first = true;
  for (const QPoint& point : FlightPoints(from, to)) {
    // The fastest speed skips drawing the first step.
    if (!(speed == 6 && first)) DrawAt(point);
    first = false;
    const int pause = pacer.PauseAfterStep(speed);
    if (pause > 0) screen_.Sleep(pause);
  }
  // This catches a speed-6 flight of a single point, whose only step was skipped; with from equal
  // to to, the start draw already stands at the end.
  if (current_.topLeft() != to) DrawAt(to);
  if (eraseAtEnd) {
    QPainter p(&work_);
    // Erasing copies the landing rectangle back from the background, so what lay there before the
    // flight shows again.
    p.drawImage(current_.topLeft(), background_, current_);
    p.end();
    screen_.Present(Grown(current_));
  }
}

}  // namespace klondar::table
