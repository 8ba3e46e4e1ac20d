// A strip of square frames side by side, shown one at a time at the widget's place and
// stepped by its timer "Timer48" every 50 ms, round and round.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace klondar::table {

class FrameStrip : public QWidget {
 public:
  FrameStrip(const QPixmap& strip, int frameSize, QWidget* parent);

  int Frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap strip_;
  int size_;
  int frames_;
  int frame_ = 0;
};

}  // namespace klondar::table
