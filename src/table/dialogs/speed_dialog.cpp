/*
 * Shows a horizontal slider from 1 to 6, set to the given speed, with a live number between the
 * two end labels and an OK button that accepts. AskFlightSpeed runs the dialog modally and takes
 * the slider's value only when it was accepted.
 */
#include "table/dialogs/speed_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "table/look/words.h"

namespace klondar::table {

TFormSpeed::TFormSpeed(int speed, QWidget* parent) : QDialog(parent) {
  setObjectName("TFormSpeed");
  setWindowTitle(Text(Word::kChoiceOfSpeed));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(Text(Word::kSelectFlightSpeed), this);
  prompt->setObjectName("Label1");
  layout->addWidget(prompt);
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName("TrackBar1");
  // Six steps, one per page step and one tick each, so the slider can only stop on whole speeds 1
  // to 6.
  TrackBar1->setRange(1, 6);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);
  // The range is set before the value, so QSlider clamps any speed outside 1..6 into the range.
  TrackBar1->setValue(speed);
  TrackBar1->setMinimumWidth(240);
  layout->addWidget(TrackBar1);
  auto* ends = new QHBoxLayout;
  ends->addWidget(new QLabel("1", this));
  ends->addStretch();
  auto* current = new QLabel(QString::number(speed), this);
  current->setObjectName("SpeedValue");
  ends->addWidget(current);
  ends->addStretch();
  ends->addWidget(new QLabel("6", this));
  layout->addLayout(ends);
  // The connection is made after setValue, so the middle label starts from QString::number(speed)
  // and follows each later move of the slider.
  connect(TrackBar1, &QSlider::valueChanged, current,
          [current](int value) { current->setNum(value); });
  auto* ok = new QPushButton(Text(Word::kOk), this);
  ok->setObjectName("OkButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

int TFormSpeed::Speed() const { return TrackBar1->value(); }

int AskFlightSpeed(int speed, QWidget* parent) {
  TFormSpeed dialog(speed, parent);
  // Any other way of closing the dialog returns the speed that was passed in.
  return dialog.exec() == QDialog::Accepted ? dialog.Speed() : speed;
}

}  // namespace klondar::table
