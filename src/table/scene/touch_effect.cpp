/*
 * Plays a short frame animation over a widget. PlayTouchEffect renders the widget into a still
 * image and covers the widget with an overlay that shows that image. RunTouchFrames then draws
 * each 100-pixel slice of the strip into the overlay's working copy, repaints only the square and
 * pauses between frames. The overlay serves as both the image holder and the FlightScreen the
 * frames pass through. Once it is destroyed, the widget repaints the square itself, so the last
 * frame disappears.
 */
#include "table/scene/touch_effect.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QWidget>

#include "table/look/graphics_library.h"
#include "table/look/resource_library.h"

namespace klondar::table {
namespace {

// Covers the widget with a still picture of it, in which the frames are drawn.
class TouchOverlay : public QWidget, public FlightScreen {
 public:
  TouchOverlay(QWidget& widget, const QImage& look) : QWidget(&widget), work_(look) {
    setObjectName("TouchOverlay");
    // Mouse events pass through the overlay to the widget underneath; raise puts it above the
    // widget's other children.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(widget.rect());
    raise();
    show();
  }
  QImage& Work() { return work_; }

  // repaint paints at once rather than queuing, so each frame is on screen before Sleep pauses.
  // Clipping keeps a square that sticks out past an edge within the overlay.
  void Present(const QRect& rect) override { repaint(rect.intersected(this->rect())); }
  void Sleep(int milliseconds) override { PauseAnimation(milliseconds); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, work_);
  }

 private:
  QImage work_;
};

}  // namespace

// Worked example: a centre of (200, 150) gives a square from (150, 100) to (249, 199). The square
// may extend beyond the widget's edges.
QRect TouchSquare(QPoint centre) { return {centre - QPoint(50, 50), QSize(100, 100)}; }

bool RunTouchFrames(QImage& work, const QImage& saved, const QRect& square, FlightScreen& screen) {
  // The strip is the graphics library's: without the library, no effect.
  const ResourceLibrary graphics(kGraphicsLibrary, GraphicsLibraryFolders());
  const QPixmap strip(GraphicsFile("GTouch.png"));
  if (strip.isNull()) return false;
  for (int frame = 0; frame < kTouchFrames; ++frame) {
    QPainter p(&work);
    // The saved pixels are put back under the square before each frame, so a frame's transparent
    // parts never show the frame before it. Frame k takes strip x = k * 100, so frame 29 starts at
    // 2900.
    p.drawImage(square.topLeft(), saved, square);
    p.drawPixmap(square.topLeft(), strip, QRect(frame * 100, 0, 100, 100));
    p.end();
    screen.Present(square);
    screen.Sleep(kTouchFrameMs);
  }
  return true;
}

void PlayTouchEffect(QWidget& widget) {
  if (!widget.isVisible()) return;
  QImage saved(widget.size(), QImage::Format_ARGB32_Premultiplied);
  // Filled transparent first, so any part the widget leaves unpainted stays see-through in the
  // overlay.
  saved.fill(Qt::transparent);
  widget.render(&saved);
  const QRect square = TouchSquare(widget.mapFromGlobal(QCursor::pos()));
  {
    TouchOverlay overlay(widget, saved);
    RunTouchFrames(overlay.Work(), saved, square, overlay);
  }
  widget.repaint(square.intersected(widget.rect()));
}

}  // namespace klondar::table
