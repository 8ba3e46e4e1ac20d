/*
 * Two helpers for leaving a finished game. Now stamps the current local time to the minute.
 * ShowWaitBanner paints a rounded, shaded bar with the wait text into a pixmap and shows it in a
 * label centred over the window.
 */
#include "table/shell/game_end_banner.h"

#include <QDateTime>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "table/look/fonts.h"
#include "table/look/words.h"

namespace klondar::table {

storage::HistoryStamp Now() {
  const QDateTime now = QDateTime::currentDateTime();
  // Seconds are dropped; the stamp holds local time down to the minute.
  return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
          now.time().minute()};
}

QLabel* ShowWaitBanner(QWidget* window) {
  QPixmap bar(350, 80);
  bar.fill(Qt::transparent);
  {
    QPainter p(&bar);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 80);
    g.setColorAt(0, QColor(255, 244, 200));
    g.setColorAt(1, QColor(214, 180, 100));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 80, 20), 3));
    // Inset by 1.5 so the 3-pixel border lies wholly inside the 350 x 80 pixmap.
    p.drawRoundedRect(QRectF(1.5, 1.5, 347, 77), 14, 14);
    p.setFont(SerifFont(32, false));
    p.setPen(Qt::red);
    p.drawText(QRect(0, 0, 350, 80), Qt::AlignCenter, Text(Word::kPleaseWait));
  }
  auto* banner = new QLabel(window);
  banner->setObjectName("ImageStol");
  banner->setPixmap(bar);
  // Worked example: in an 800 x 600 window the banner sits at (225, 260).
  banner->setGeometry(window->width() / 2 - 175, window->height() / 2 - 40, 350, 80);
  banner->show();
  // repaint draws the banner immediately instead of queuing it, so it appears even before control
  // returns to the event loop.
  banner->repaint();
  return banner;
}

}  // namespace klondar::table
