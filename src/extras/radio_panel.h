// The radio panel of the menu screen, ImRadio (220 x 125, shown from a window scale of 1.6):
// a radio set on a shelf whose lamp tells whether the radio is missing, off or on. A left
// click switches the radio, a right click asks for the radio window; the hint names the
// station. Reached with Tab, Enter or Space switches the radio and the menu key asks for
// the window.
#pragma once

#include <QLabel>
#include <functional>

namespace klondar::extras {

enum class RadioLamp { kMissing, kOff, kOn };

class RadioPanel : public QLabel {
  Q_OBJECT

 public:
  explicit RadioPanel(QWidget* parent);
  void Show(RadioLamp lamp, const QString& hint);

  std::function<void()> leftClick;
  std::function<void()> rightClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// The window scale from which the panel is shown.
inline constexpr double kRadioPanelScale = 1.6;

}  // namespace klondar::extras
