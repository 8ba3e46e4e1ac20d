/*
 * Builds a modal waiting dialog: a looping animation, a status line, three hidden player lines and
 * an Ok/Cancel row, plus a one-second timer that may replace the status text. The owner calls
 * PeerConnected when the peer arrives. That reveals only the first player line, enables Ok and
 * disables Cancel, and from then on reject does nothing, so the dialog can end only through Ok or
 * AcceptConnected. SetNoGames only sets a flag, which the timer reads on each tick.
 */
#include "table/dialogs/wait_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "table/dialogs/aux_ok_button.h"
#include "table/look/cursors.h"
#include "table/look/fonts.h"
#include "table/look/gif_player.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {

TFormWait::TFormWait(const QString& status, QWidget* parent) : QDialog(parent) {
  setObjectName("TFormWait");
  setWindowTitle(Text(Word::kPleaseWait));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  setStyleSheet("QDialog { background: #1e4c36; } QLabel { color: #fff0c8; }");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(18, 16, 18, 14);
  grid->setHorizontalSpacing(18);

  // The menu's medallion, its light running round the rim while the program waits.
  animation_ = new GifPlayer("Animation", this);
  animation_->setFixedSize(96, 96);
  animation_->SetAnimation("GifMenu1");
  animation_->Play();
  grid->addWidget(animation_, 0, 0, Qt::AlignTop);

  auto* lines = new QVBoxLayout;
  lines->setSpacing(6);
  status_ = new QLabel(status, this);
  status_->setObjectName("LabelStatus");
  status_->setFont(TableFont(16));
  status_->setWordWrap(true);
  status_->setMinimumHeight(44);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lines->addWidget(status_);
  // The three words fill players_ in order, and line i is named from i + 2, so index 0 is
  // "LabelPlayer2", the second player's line.
  const Word connected[] = {Word::kSecondPlayerConnected, Word::kThirdPlayerConnected,
                            Word::kFourthPlayerConnected};
  for (std::size_t i = 0; i < players_.size(); ++i) {
    auto* line = new QLabel(Text(connected[i]), this);
    line->setObjectName(QString("LabelPlayer%1").arg(i + 2));
    line->setFont(TableFont(14, false));
    line->setStyleSheet("color: #b8f0a8;");
    // Hidden lines keep their place, so the dialog does not jump when one shows.
    QSizePolicy policy = line->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    line->setSizePolicy(policy);
    line->hide();
    lines->addWidget(line);
    players_[i] = line;
  }
  lines->addStretch();
  grid->addLayout(lines, 0, 1);

  const auto [buttons, ok, cancel] = MakeOkCancelRow(*this, "ButtonOk", "ButtonCancel");
  grid->addLayout(buttons, 1, 0, 1, 2);
  ok_ = ok;
  cancel_ = cancel;
  // Ok stays off until PeerConnected, so the game cannot be started before a peer has come.
  ok_->setEnabled(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &TFormWait::reject);
  setFixedSize(460, 230);

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &TFormWait::Tick);
  timer_->start();
}

void TFormWait::SetNoGames(bool on) { noGames_ = on; }

void TFormWait::PeerConnected() {
  // Only the second player's line is ever shown here; the third and fourth stay hidden.
  players_[0]->show();
  ok_->setEnabled(true);
  // With Cancel off, the overridden reject also ignores Escape and the close box, so from here the
  // dialog can end only as accepted.
  cancel_->setEnabled(false);
  ok_->setFocus();
}

void TFormWait::AcceptConnected() { accept(); }

void TFormWait::reject() {
  if (cancel_->isEnabled()) QDialog::reject();
}

void TFormWait::Tick() {
  // The text is set again on every tick while the flag is on; clearing the flag leaves the last
  // text in place and does not restore the first status.
  if (noGames_) status_->setText(Text(Word::kNoAccessibleGames));
}

}  // namespace klondar::table
