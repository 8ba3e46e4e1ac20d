/*
 * Draws the menu screen's radio panel as one composed pixmap (shelf, radio set and lamp) and turns
 * mouse releases and key presses into the leftClick and rightClick callbacks. While it has
 * keyboard focus, a focus ring is painted over the label.
 */
#include "extras/radio_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "table/look/pictures.h"
#include "table/look/skin_button.h"

namespace klondar::extras {

RadioPanel::RadioPanel(QWidget* parent) : QLabel(parent) {
  setObjectName("ImRadio");
  setFixedSize(220, 125);
  setFocusPolicy(Qt::TabFocus);
  hide();
}

// The whole picture is rebuilt on each call. The lamp is drawn over the set at the same origin,
// and any lamp other than kOn or kOff, that is kMissing, gets "GRadioB".
void RadioPanel::Show(RadioLamp lamp, const QString& hint) {
  QPixmap panel(size());
  panel.fill(Qt::transparent);
  {
    QPainter p(&panel);
    p.drawPixmap(0, 71, table::Picture("GPolkaNw"));
    p.drawPixmap(37, 6, table::Picture("GRadioA"));
    p.drawPixmap(37, 6,
                 table::Picture(lamp == RadioLamp::kOn    ? "GRadioG"
                                : lamp == RadioLamp::kOff ? "GRadioR"
                                                          : "GRadioB"));
  }
  // The painter's block has closed by here, so the pixmap is finished before the label takes it.
  setPixmap(panel);
  setToolTip(hint);
  setAccessibleName(hint);
}

// Only releases act, and an unset callback just drops the click. The event is accepted either way,
// so it does not travel on to the parent.
void RadioPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && leftClick) leftClick();
  if (event->button() == Qt::RightButton && rightClick) rightClick();
  event->accept();
}

void RadioPanel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && leftClick) {
    leftClick();
  } else if (key == Qt::Key_Menu && rightClick) {
    rightClick();
  } else {
    // Keys other than the ones handled above keep QLabel's default handling.
    QLabel::keyPressEvent(event);
  }
}

void RadioPanel::paintEvent(QPaintEvent* event) {
  // The label paints first so that the ring lies on top of the picture.
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter p(this);
  // Around the radio set, not the shelf's empty corners.
  table::PaintFocusRing(p, QRect(30, 0, 160, 110));
}

}  // namespace klondar::extras
