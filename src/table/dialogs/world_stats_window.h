// "WORLD STATS": the game's counters at the club's service (starts, likes, games with the
// computer, in a network and online), read when the window opens, and "I like this game!".
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "online/club_service.h"

class QLabel;

namespace klondar::table {

class TVelCardsButton;

class TFormWorldStats : public QDialog {
  Q_OBJECT

 public:
  // likerName: the name a like is sent with; "Incognito" asks for one first. likeSent: this
  // installation has liked the game already.
  TFormWorldStats(online::ClubService& club, QString likerName, bool likeSent, int design,
                  QWidget* parent);

  // The values shown in row order (empty when the service was not read) and the line
  // under them: the note, or "No Connect".
  QString Value(int row) const;
  QString Notice() const;

 signals:
  // The service counted this installation's like.
  void Liked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Like();

  online::ClubService& club_;
  QString likerName_;
  int design_;
  int likes_ = 0;
  std::array<QLabel*, 10> values_{};
  QLabel* notice_ = nullptr;
  TVelCardsButton* ButtonLike = nullptr;
};

}  // namespace klondar::table
