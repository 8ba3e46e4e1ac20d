/*
 * A widget that shows one square frame of a horizontal strip at a time, moving to the next frame
 * every 50 ms and wrapping.
 */
#include "table/look/frame_strip.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace klondar::table {

FrameStrip::FrameStrip(const QPixmap& strip, int frameSize, QWidget* parent)
    : QWidget(parent),
      strip_(strip),
      size_(frameSize),
      frames_(std::max(1, strip.width() / std::max(1, frameSize))) {
  resize(frameSize, frameSize);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* timer = new QTimer(this);
  timer->setObjectName("Timer48");
  connect(timer, &QTimer::timeout, this, [this] {
    frame_ = (frame_ + 1) % frames_;
    update();
  });
  timer->start(50);
}

void FrameStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(rect(), strip_, QRect(frame_ * size_, 0, size_, size_));
}

}  // namespace klondar::table
