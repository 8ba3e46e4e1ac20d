#include "extras/radio_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "table/look/pictures.h"

namespace klondar::extras {

RadioPanel::RadioPanel(QWidget* parent) : QLabel(parent) {
  setObjectName("ImRadio");
  setFixedSize(220, 125);
  hide();
}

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
  setPixmap(panel);
  setToolTip(hint);
}

void RadioPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && leftClick) leftClick();
  if (event->button() == Qt::RightButton && rightClick) rightClick();
  event->accept();
}

}  // namespace klondar::extras
