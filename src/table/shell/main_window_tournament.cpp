// The main window's tournament side: the lobby opened from the menu's tournament button,
// the relay connection a taken seat opens, the game through it with the move clocks, the
// ways a game ends early (the other player leaves or runs out of time, the own clock runs
// out, the connection breaks), and what leaving a finished game records.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "duel/relay_block.h"
#include "online/web_exchange.h"
#include "storage/history_file.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/suit_dialog.h"
#include "table/dialogs/tournament_window.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/shell/game_end_banner.h"
#include "table/shell/main_window.h"
#include "table/shell/settings_binding.h"
#include "table/shell/tournament_pictures.h"

namespace klondar::table {

void TForm1::CreateTournamentControls() {
  ImTR = new TVelCardsButton(this);
  ImTR->setObjectName("ImTR");
  ImTR->SetColorSB(SkinColour::DGreen);
  ImTR->hide();
  connect(ImTR, &QPushButton::clicked, this, &TForm1::OpenTournament);
  TimerTimer = new QTimer(this);
  TimerTimer->setInterval(1000);
  connect(TimerTimer, &QTimer::timeout, this, &TForm1::MoveClockTick);
}

void TForm1::PlaceTournamentControls() {
  ImTR->setGeometry(menuLayout_.tournament);
  ImTR->SetFontPixels(geometry_.Scaled(15));
  ImTR->setText(Text(Word::kOnlineTournament));
}

bool TForm1::InTournament() const { return engine_.Modes().tournamentMode; }

void TForm1::OpenTournament() {
  PlayWaveResource("WOpenFo", false);
  if (screen_ != Screen::kMenu) return;
  if (!online_->SignedIn()) {
    Tell(this, "LogInToYourAccount", Text(Word::kLogInToYourAccount));
    return;
  }
  const std::string club = online::ReadClubAddress(programFolder_);
  online::WebExchange web;
  const QString outside = online::ReadOutsideAddress(web, club).value_or(QString());
  tournamentStatus_ = 0;
  relayError_ = false;
  earlyMessages_.clear();
  TournamentRelay relay;
  relay.open = [this](int table, int seat, const QString& host, quint16 port) {
    OpenRelay(table, seat, host, port);
  };
  relay.leave = [this] {
    if (relay_) relay_->Send("disA");
    CloseRelay();
    tournamentStatus_ = 0;
  };
  relay.takeError = [this] { return std::exchange(relayError_, false); };
  relay.topTen = [this] { OpenTournamentTopTen(); };
  relay.sound = [this](const QString& name) { PlayWaveResource(name.toStdString(), false); };
  TFormTour lobby(online_->Club(), online_->user, outside, AuxiliaryDesign(settings_), relay, this);
  lobby_ = &lobby;
  const bool dealt = lobby.exec() == QDialog::Accepted;
  lobby_ = nullptr;
  tourRecordAtOpen_ = lobby.OwnRecord();
  if (!dealt || !relay_) {
    CloseRelay();
    return;
  }
  StartTournamentGame();
}

void TForm1::OpenRelay(int table, int seat, const QString& host, quint16 port) {
  CloseRelay();
  tournamentStatus_ = 1;
  tournamentSide_ = seat;
  tournamentTable_ = table;
  duel::RelayConnection::Handlers handlers;
  handlers.announced = [this] { tournamentStatus_ = 2; };
  handlers.received = [this](const duel::RelayIncoming& block) { FromRelay(block); };
  handlers.lost = [this] {
    if (lobby_ != nullptr) {
      relayError_ = true;
    } else {
      Step(InputKind::kPeerMessage, [this] { RelayLost(); });
    }
  };
  handlers.failed = [this](const QString&) { relayError_ = true; };
  relay_ = std::make_unique<duel::RelayConnection>(seat, handlers);
  relay_->Connect(host, port);
}

void TForm1::CloseRelay() {
  TimerTimer->stop();
  moveClock_.Stop();
  if (!relay_) return;
  relay_->Close();
  // The connection may be the one whose handler is running: it goes when the handler is done.
  relay_.release()->deleteLater();
}

void TForm1::FromRelay(const duel::RelayIncoming& block) {
  if (const auto* message = std::get_if<duel::Incoming>(&block)) {
    // The first deal closes the lobby; the game starts once the lobby is gone.
    if (lobby_ != nullptr && std::holds_alternative<duel::DealMessage>(*message)) {
      earlyMessages_.push_back(*message);
      lobby_->GameStarts();
      return;
    }
    PeerMessage(*message);
    return;
  }
  const auto& notice = std::get<duel::RelayNotice>(block);
  if (notice.word == duel::RelayWord::kOpponentLeft ||
      notice.word == duel::RelayWord::kOpponentTimedOut) {
    if (lobby_ != nullptr) {
      // The other player went before the game began: the seat is still ours, the lobby waits.
      return;
    }
    const bool left = notice.word == duel::RelayWord::kOpponentLeft;
    CloseSuitDialog();
    Step(InputKind::kPeerMessage, [this, left] { OpponentGone(left); });
  }
}

void TForm1::StartTournamentGame() {
  online::ClubService& club = online_->Club();
  // The players as the lobby seats them: the other seat is player 1, this one player 2.
  const std::optional<online::TVelClient> other =
      club.ReadSeat(tournamentTable_, 3 - tournamentSide_);
  peerName_ = other && !other->Free() ? QString::fromStdString(other->Nick) : Text(Word::kPlayer);
  // Each player's picture, shown when the pointer rests on the player's bubble.
  playerPictures_ = {};
  if (other && !other->Free()) {
    playerPictures_[1] =
        SavePlayerPicture(programFolder_, other->Nick, club.FetchPhoto(other->Nick), other->Sex);
  }
  const std::string& nick = online_->user.Nick;
  playerPictures_[2] =
      SavePlayerPicture(programFolder_, nick, club.FetchPhoto(nick), online_->user.Sex);
  StartGame(QString::fromStdString(online_->user.Nick));
}

void TForm1::BeginTournamentGame() {
  engine_.Modes() = GameModes{false, 0, true, tournamentSide_};
  duelLink_ = std::make_unique<duel::RelayPeerLink>(tournamentSide_, [this](std::string bytes) {
    if (relay_) relay_->SendFramed(bytes);
  });
  engine_.SetPeer(duelLink_.get());
  dispatcher_ = std::make_unique<duel::DuelDispatcher>(duel::SideOfSeat(tournamentSide_), engine_,
                                                       *this, true);
  peerHandShown_ = false;
  scene_.chatShown = true;
  scene_.chat.Clear();
  PlaceDuelControls();
  Edit1->clear();
  Edit1->show();
  BitBtn1->show();
  EnableChat(false);
  Step(InputKind::kButton, [this] { engine_.AwaitFirstDeal(); });
  TimerTimer->start();
  for (const duel::Incoming& message : std::exchange(earlyMessages_, {})) PeerMessage(message);
}

void TForm1::FollowTurn() {
  if (!InTournament() || tournamentStatus_ == 10) return;
  if (state_.gameFinished != 0) {
    // The last deal ended the game: seat 1 has reported it, the clocks have nothing to time.
    tournamentStatus_ = 10;
    EnableChat(false);
    TimerTimer->stop();
    moveClock_.Stop();
    ShowMoveClocks();
    return;
  }
  auto* suit = findChild<TFormMastKlo*>();
  const int mover = duel::PlayerToMove(engine_, suit != nullptr && suit->isVisible());
  // Any move starts the clock of whoever is to move next, even the same player again.
  const std::array<int, 6> progress = {state_.phase,        state_.dealNumber,
                                       state_.trickNumber,  state_.handCount[1],
                                       state_.handCount[2], state_.startPending};
  if (progress != turnProgress_ || mover != moveClock_.Mover()) moveClock_.Start(mover);
  turnProgress_ = progress;
  ShowMoveClocks();
}

void TForm1::ShowMoveClocks() {
  // Both clocks stand on the table while the game runs: the mover's counts down, the other
  // shows, faded, the time its next move will have.
  scene_.clockRunning = moveClock_.Mover();
  for (int player = 1; player <= 2; ++player) {
    int shown = -1;
    if (moveClock_.Mover() != 0) {
      shown = moveClock_.Mover() == player ? moveClock_.Seconds() : duel::MoveClock::kSeconds;
    }
    ShowMoveTimer(player, shown);
  }
}

void TForm1::MoveClockTick() {
  if (!InTournament() || tournamentStatus_ == 10) return;
  // A dialog of the player's own (the trump's suit) opened inside a step is the player's turn.
  FollowTurn();
  switch (moveClock_.OneSecond()) {
    case duel::MoveClock::Tick::kQuiet:
      break;
    case duel::MoveClock::Tick::kLocal:
      PlayWaveResource("STimerA", false);
      break;
    case duel::MoveClock::Tick::kHurry:
      PlayWaveResource("STimerB", false);
      break;
    case duel::MoveClock::Tick::kTimeIsUp:
      OwnTimeIsUp();
      return;
  }
  ShowMoveClocks();
}

void TForm1::HaltTournamentGame(const QString& notice, const QString& second) {
  tournamentStatus_ = 10;
  EnableChat(false);
  moveClock_.Stop();
  ShowMoveClocks();
  TimerTimer->stop();
  Tell(this, "TournamentEnded", second.isEmpty() ? notice : notice + "\n" + second);
  CloseRelay();
}

void TForm1::OwnTimeIsUp() {
  // The time is up now, whatever step runs: the relay hears it at once and the clock stops.
  tournamentStatus_ = 10;
  TimerTimer->stop();
  if (relay_) relay_->Send("TOut");
  CloseSuitDialog();
  Step(InputKind::kPeerMessage, [this] {
    PlayWaveResource("WWrongs", false);
    HaltTournamentGame(Text(Word::kYourTimeIsUp), Text(Word::kYouLose));
    engine_.StopGameEarly(phase::kGameOver);
  });
}

void TForm1::CloseSuitDialog() {
  // The trump dialog of a running step is closed as if passed, so that the step can end.
  if (auto* suit = findChild<TFormMastKlo*>(); suit != nullptr && suit->isVisible()) {
    suit->PassButton()->click();
  }
}

void TForm1::OpponentGone(bool left) {
  if (tournamentStatus_ == 10 || !InTournament()) return;
  PlayWaveResource(left ? "WWrongs" : "WKoGutX", false);
  const QString who = Text(Word::kPlayer) + " " + peerName_ + " " +
                      Text(left ? Word::kInterruptedTheGame : Word::kTimeIsUp);
  HaltTournamentGame(who, Text(Word::kYouWon));
  engine_.StopGameEarly(phase::kHalted);
}

void TForm1::RelayLost() {
  EnableChat(false);
  if (screen_ != Screen::kTable || tournamentStatus_ == 10 || !InTournament()) return;
  HaltTournamentGame(Text(Word::kLostConnection), QString());
  engine_.StopGameEarly(phase::kGameOver);
}

void TForm1::RecordTournamentGameEnd() {
  HideTableControls();
  repaint();
  QLabel* banner = ShowWaitBanner(this);
  online::ClubService& club = online_->Club();
  const std::optional<online::TourRating> now = club.ReadTourRating(online_->user.Nick);
  // The service computed the game from the relay's record; the history shows what it gave.
  const std::int32_t result = now ? now->Score - tourRecordAtOpen_.Score : 0;
  const storage::HistoryEntry entry{online_->user.Nick, now ? now->Kon : tourRecordAtOpen_.Kon,
                                    result, now ? now->Rating : tourRecordAtOpen_.Rating,
                                    storage::HistoryKind::kTournament};
  const bool historySaved = storage::AppendHistory(programFolder_, {&entry, 1}, Now()).ok;
  // The world's counters count a tournament game once, from seat 1.
  if (tournamentSide_ == 1) {
    club.PostGameCounters({online::GameCounters::Kind::kTournamentSeat1, false, result});
  }
  delete banner;
  if (!historySaved) Tell(this, "HistoryNotSaved", Text(Word::kCantSaveHistory));
  CloseRelay();
  tournamentStatus_ = 0;
  // Back to the lobby once the step that left the game has shown the menu.
  lobbyAfterGame_ = true;
}

}  // namespace klondar::table
