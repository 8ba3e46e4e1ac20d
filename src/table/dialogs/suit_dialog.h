// TFormMastKlo: the modal trump dialog of bidding stage 2. Four suit buttons (the
// turned-up suit disabled) and "Pass"; it closes only through one of them.
#pragma once

#include <QDialog>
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

 private:
  std::array<TVelCardsButton*, 5> suits_{};
  TVelCardsButton* pass_ = nullptr;
  char choice_ = kNoSuit;
  std::function<char()> advise_;
  QLabel* hint_ = nullptr;
};

}  // namespace klondar::table
