/*
 * Two functions each return a fixed Qt style sheet built as one string literal, for a dialog and
 * for a popup menu; nothing is computed, cached or shared between calls.
 */
#include "table/look/game_style.h"

namespace klondar::table {

// The pane's negative top offset pulls it up under the tab bar, so the selected tab, painted in
// the pane's background, seems to join its page. Hover restyles only unselected tabs, and the
// group box's top margin leaves the room that its title, placed in the margin, is drawn in.
QString DialogStyleSheet() {
  return QStringLiteral(
      "QDialog { background: #1e4c36; }"
      "QTabWidget::pane { background: #f6eed6; border: 2px solid #c9b27a; border-radius: 6px;"
      " top: -2px; }"
      "QTabBar::tab { background: #2f6b4d; color: #fff0c8; border: 1px solid #c9b27a;"
      " border-bottom: none; border-top-left-radius: 6px; border-top-right-radius: 6px;"
      " padding: 4px 9px; margin-right: 2px; }"
      "QTabBar::tab:selected { background: #f6eed6; color: #7a1010; }"
      "QTabBar::tab:hover:!selected { background: #3c8260; }"
      "QGroupBox { border: 1px solid #c9b27a; border-radius: 6px; margin-top: 12px;"
      " padding-top: 6px; color: #7a1010; font-weight: bold; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; }"
      "QCheckBox, QRadioButton, QLabel { color: #2a1a08; }"
      "QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: #8f8570; }"
      "QListWidget, QLineEdit, QSpinBox, QComboBox { background: #fbf7ea; color: #1b1b1b;"
      " border: 1px solid #c9b27a; border-radius: 4px; }"
      "QListWidget::item:selected { background: #2f6b4d; color: #fff0c8; }"
      "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3c8260,"
      " stop:1 #1e4c36); color: #fff0c8; border: 1px solid #c9b27a; border-radius: 6px;"
      " padding: 4px 14px; }"
      "QPushButton:hover { background: #4a9470; }"
      "QPushButton:disabled { background: #6b8579; color: #c4cfc8; border-color: #a69a7a; }"
      // The keyboard's focus, in the gold of the skin buttons' ring.
      "QPushButton:focus { border: 2px dashed #ffe282; }"
      "QListWidget:focus, QLineEdit:focus, QSpinBox:focus, QComboBox:focus {"
      " border: 2px solid #d6a030; }");
}

// A selected item swaps to the gold of the border with dark text, so the item under the pointer or
// keyboard stands out on the green menu; disabled items only change their text colour.
QString PopupMenuStyleSheet() {
  return QStringLiteral(
      "QMenu { background: #1e4c36; color: #fff0c8; border: 2px solid #c9b27a;"
      " border-radius: 4px; padding: 4px; }"
      "QMenu::item { padding: 5px 26px 5px 18px; border-radius: 3px; }"
      "QMenu::item:selected { background: #c9b27a; color: #3a1a04; }"
      "QMenu::item:disabled { color: #7f9a8b; }"
      "QMenu::separator { height: 1px; background: #c9b27a; margin: 4px 8px; }");
}

}  // namespace klondar::table
