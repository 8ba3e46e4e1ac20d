// The main window's club side: the member list of the menu, seating a member at the table,
// the club's windows, and what leaving a game does to the member's record.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include "club/game_end_recording.h"
#include "engine/engine_words.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/end_game_window.h"
#include "table/dialogs/history_window.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/score_figures.h"
#include "table/dialogs/score_window.h"
#include "table/dialogs/top_ten_window.h"
#include "table/dialogs/welcome_check.h"
#include "table/dialogs/welcome_dialog.h"
#include "table/look/words.h"
#include "table/shell/club_menu.h"
#include "table/shell/game_end_banner.h"
#include "table/shell/main_window.h"
#include "table/shell/settings_binding.h"

namespace klondar::table {
namespace {}  // namespace

// Replaces any club already in use, so the paths below that return early on an empty club_ apply
// only until the first call.
void TForm1::UseClub(bool localWritable, bool networkWritable) {
  club_.emplace(programFolder_, localWritable, networkWritable);
}

void TForm1::CreateClubControls() {
  clubMenu_ = new ClubMenu(this);
  // Each of the club menu's four signals goes to one handler below, so a click on the menu screen
  // reaches the window only through these connections.
  connect(clubMenu_, &ClubMenu::MemberChosen, this, &TForm1::ChooseMember);
  connect(clubMenu_, &ClubMenu::ModeClicked, this, &TForm1::SwitchClubView);
  connect(clubMenu_, &ClubMenu::TopTenClicked, this, &TForm1::OpenTopTen);
  connect(clubMenu_, &ClubMenu::HistoryClicked, this, &TForm1::OpenHistory);
}

// The network choice follows the duel mode and is set before the read, so the list shows the file
// that the current mode uses. With no club, the menu gets an empty optional.
void TForm1::ShowClubList() {
  clubMenu_->SetView(settings_.clubView);
  clubMenu_->Place(geometry_);
  if (club_) club_->UseNetwork(settings_.duelMode);
  clubMenu_->Show(club_ ? club_->Read() : std::nullopt);
}

void TForm1::SwitchClubView() {
  PlayWaveResource("WOpenFo", false);
  // Toggles between views 2 and 1, and any other stored value, such as 0, becomes 2.
  settings_.clubView = settings_.clubView == 2 ? 1 : 2;
  ShowClubList();
}

void TForm1::OpenTopTen() {
  // A custom auxiliary design opens the world's list instead, and plays no sound here.
  if (settings_.auxiliaryCustom) return OpenWorldTopTen();
  PlayWaveResource("WOpenFo", false);
  // The sound has already played, so with no club or an unreadable file the click does nothing
  // else.
  if (!club_) return;
  const std::optional<storage::ClubFile> club = club_->Read();
  if (!club) return;
  TFormTopTen window(club->topTen, club_->Network(), AuxiliaryDesign(settings_), this);
  window.exec();
  // The list is drawn again from the file, as another run may have changed the club.
  ShowClubList();
}

void TForm1::OpenHistory() {
  PlayWaveResource("WOpenFo", false);
  TFHistory window(programFolder_, AuxiliaryDesign(settings_), this);
  window.exec();
}

// The place is the row chosen on the menu. The member's stored name and password fill the dialog,
// and the member is seated only after it is accepted. In duel mode, acceptance also needs a duel
// that connected.
void TForm1::ChooseMember(int place) {
  PlayWaveResource("WOpenFo", false);
  if (!club_) return;
  const std::optional<storage::ClubMember> member = club_->MemberAt(place);
  if (!member) return;
  TFormWelcome welcome(lastName_, this);
  welcome.ForMember(QString::fromStdString(member->name), QString::fromStdString(member->password));
  if (settings_.duelMode ? !AskDuelWelcome(welcome) : welcome.exec() != QDialog::Accepted) return;
  club_->Seat(club::MemberAtTable{place, *member});
  StartSeated();
}

void TForm1::StartSeated() {
  // Seated() must already be set, as it is right after Seat in ChooseMember.
  const club::MemberAtTable& seated = *club_->Seated();
  clubMenu_->Hide();
  generalScore_->setEnabled(true);
  changeName_->setEnabled(true);
  StartGame(QString::fromStdString(seated.member.name));
}

void TForm1::ShowGeneralScore() {
  // This does nothing away from the table or without a seated member.
  if (screen_ != Screen::kTable || !club_ || !club_->Seated()) return;
  const club::MemberAtTable& seated = *club_->Seated();
  const ScoreInputs in{state_.gameNumber, state_.runningTotal, state_.scoreDifference,
                       seated.member.rating};
  PlayWaveResource("WOpenFo", false);
  TFormCount window(ScoreFigures(in), QString::fromStdString(seated.member.name),
                    AuxiliaryDesign(settings_), settings_.buttonSalute, settings_.menuAnimation,
                    this);
  window.exec();
}

void TForm1::ChangeName() {
  PlayWaveResource("WOpenFo", false);
  // Unlike the score window, the sound plays before the checks.
  if (screen_ != Screen::kTable || !club_ || !club_->Seated()) return;
  storage::ClubMember& member = club_->Seated()->member;
  TFormWelcome welcome(QString::fromStdString(member.name), this);
  if (welcome.exec() != QDialog::Accepted) return;
  // The record keeps its games and rating; it is stored with the new name at the game's end.
  const QString oldName = ShownText(member.name);
  member.name = welcome.PlayerName().toStdString();
  member.password = welcome.Password().toStdString();
  lastName_ = welcome.PlayerName();
  // The opponent's name comes first: the peer in a duel, the computer otherwise.
  engine_.SetPlayerNames(InDuel() ? peerName_.toStdString() : std::string(words::kComputerName),
                         member.name);
  // A bubble that shows the player's name shows the new one at once.
  if (scene_.bubbles[2].text == oldName) ShowSpeech(2, member.name, kYellow);
  Tell(this, "NameChanged", Text(Word::kNameChanged) + welcome.PlayerName(),
       QMessageBox::Information);
}

void TForm1::DropSeatedMember() {
  // The two popup items are switched off even when there is no club.
  generalScore_->setEnabled(false);
  changeName_->setEnabled(false);
  if (!club_) return;
  if (!club_->RemoveSeated()) {
    QMessageBox::warning(this, Text(Word::kWindowCaption), Text(Word::kDiskWriteError));
  }
}

void TForm1::FinishedGameLeft(const GameLeft& fact) { RecordGameEnd(fact.player2Difference); }

// The first matching path wins: a tournament, then a rated account outside a duel, then the local
// club. Only the last one touches the seated member.
void TForm1::RecordGameEnd(std::int32_t result) {
  generalScore_->setEnabled(false);
  changeName_->setEnabled(false);
  if (InTournament()) {
    RecordTournamentGameEnd();
    return;
  }
  if (online_->accountState == online::AccountState::kRated && !InDuel()) {
    RecordRatedGameEnd(result);
    return;
  }
  if (!club_ || !club_->Seated()) return;
  HideTableControls();
  repaint();
  QLabel* banner = ShowWaitBanner(this);
  // The seat is copied before Unseat clears it, and the finished game takes the peer's name before
  // the duel is closed.
  const club::MemberAtTable seated = *club_->Seated();
  club_->Unseat();
  const club::FinishedGame game{state_.gameNumber, state_.newRunningTotal, result,
                                InDuel() ? peerName_.toStdString() : std::string()};
  // The wait banner stays up only while the history and club files are written.
  const club::GameEndOutcome outcome = club::RecordLocalGameEnd(*club_, seated, game, Now());
  delete banner;
  CloseDuel();
  if (!outcome.historySaved) {
    QMessageBox::warning(this, Text(Word::kWindowCaption), Text(Word::kCantSaveHistory));
  }
  ReportGameCounters(result, outcome.completesCycle);
  // The win and loss sounds play only when no cycle ends. For example, a result of 5 plays
  // WKoGood, -3 plays WKoBads, and 0 plays neither.
  if (!outcome.completesCycle) {
    if (result > 0) PlayWaveResource("WKoGood", false);
    if (result < 0) PlayWaveResource("WKoBads", false);
  }
  if (!outcome.clubSaved) {
    QMessageBox::warning(this, Text(Word::kWindowCaption), Text(Word::kDiskWriteError));
  }
  // A completed cycle shows the end-of-game window with its top-ten place and that window's own
  // sound. Outside a duel, the cycle's total is then sent to the world list.
  if (outcome.completesCycle) {
    TFormEndGame window(outcome.topTenPlace, game.newRunningTotal, CyclePlayer::kMember,
                        AuxiliaryDesign(settings_), settings_.menuAnimation, settings_.buttonSalute,
                        this);
    PlayWaveResource(window.Texts().sound.toStdString(), false);
    window.exec();
    if (!InDuel()) SendCycleToWorld(game.newRunningTotal);
  }
}

}  // namespace klondar::table
