// TFormMastKlo: the modal trump dialog of bidding stage 2. Four suit buttons (the
// turned-up suit disabled) and "Pass"; it closes only through one of them. With the graphics
// library it stands on the library's ground under its title, 260 high.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>

#include "engine/card.h"

class QLabel;

namespace klondar::table {

class TVelCardsButton;

class TFormMastKlo : public QDialog {
  Q_OBJECT

 public:
  TFormMastKlo(char unavailableSuit, QWidget* parent);
  // The chosen suit, or kNoSuit after "Pass".
  char Choice() const { return choice_; }
  TVelCardsButton* SuitButton(int suitIndex) const { return suits_[suitIndex]; }
  TVelCardsButton* PassButton() const { return pass_; }
  // The key H asks `advise` for the suit to name (kNoSuit: pass) and shows it; without it
  // the key does nothing.
  void SetHint(std::function<char()> advise) { advise_ = std::move(advise); }
  QString HintText() const;

 protected:
  void reject() override {}  // Escape and the close box do nothing
  void closeEvent(QCloseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // 1 to 4 name the suit of that button, 0 or Backspace passes.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<TVelCardsButton*, 5> suits_{};
  TVelCardsButton* pass_ = nullptr;
  char choice_ = kNoSuit;
  std::function<char()> advise_;
  QLabel* hint_ = nullptr;
  // With the graphics library: its ground with the title of the language over it.
  QPixmap ground_;
};

}  // namespace klondar::table
