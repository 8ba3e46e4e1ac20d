// The online club's side of the window: start-up, signing in with the login file, the
// figures of the menu's information panel, the account's button on the menu, and the start
// and the end of a rated game.
#include <QDate>
#include <QLabel>
#include <cmath>

#include "online/rated_game.h"
#include "online/results_operations.h"
#include "storage/history_file.h"
#include "storage/login_file.h"
#include "table/dialogs/account_window.h"
#include "table/dialogs/end_game_window.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/shell/game_end_banner.h"
#include "table/shell/main_window.h"
#include "table/shell/settings_binding.h"

namespace klondar::table {
namespace {

std::filesystem::path SharedFolder(const std::filesystem::path& programFolder) {
  // The login file is shared by the maker's games: it lives one folder up.
  return (programFolder / "..").lexically_normal();
}

}  // namespace

void TForm1::StartOnline() {
  online::ClubService& club = online_->Club();
  club.ReadConfiguration();
  // Counted as a unique start until the service has confirmed one from this installation.
  if (club.PostStart(!settings_.startReported)) settings_.startReported = true;
  const std::optional<storage::Login> login = storage::ReadLogin(SharedFolder(programFolder_));
  if (!login) return;
  online::TVelUser& user = online_->user;
  user.Nick = login->nick;
  user.Pw = user.PwC = login->password;
  if (!club.ReadAccount(user)) return;
  online_->accountState = online::AccountState::kSignedIn;
  online_->memberCount = club.ReadMemberCount();
}

namespace {

constexpr int kPanelTimeoutMs = 3000;

struct PanelFigure {
  std::optional<long long> value;
  QString hintTail;
};

// The figure of an information panel from the club's service.
PanelFigure FetchPanelFigure(int panel, online::OnlineSession& online) {
  online::ClubService& club = online.Club();
  const PanelFigure noConnect{std::nullopt, " NO CONNECT"};
  switch (panel) {
    case 1:
    case 2: {
      const std::optional<online::TVelStat> stat = club.ReadStats();
      if (!stat) return noConnect;
      if (panel == 2) return {stat->StatX[0], {}};
      // The players' share of losses against the computer, in percent.
      const long long won = stat->StatX[2], lost = stat->StatX[3];
      return {won + lost == 0 ? 0 : std::llround(100.0 * lost / (won + lost)), {}};
    }
    case 3:
    case 4:
    case 5: {
      const int table = panel == 3   ? online::kWindowsTable
                        : panel == 4 ? online::kAndroidTable
                                     : online::kAccountTable;
      const auto records = club.ReadRecords(table);
      if (!records) return noConnect;
      if (records->empty()) return {0, Text(Word::kNo)};
      return {records->front().Score, QString::fromStdString(records->front().Nick)};
    }
    case 6: {
      const std::optional<std::int32_t> vels = club.ReadCurrency(online.user.Nick);
      return vels ? PanelFigure{*vels, {}} : noConnect;
    }
    default: {
      online.memberCount = club.ReadMemberCount();
      return online.memberCount ? PanelFigure{*online.memberCount, {}} : noConnect;
    }
  }
}

}  // namespace

void TForm1::ShowInfoPanel(int minute) {
  menuLook_.panel = InfoPanelFor(minute, online_->SignedIn());
  menuLook_.number = PanelNumberFor(menuLook_.panel, std::nullopt);
  menuLook_.hintTail.clear();
  // The exchange lets events run meanwhile; one that shows the menu again must not start a
  // second read inside the first.
  if (!menuLayout_.clocks || panelReading_) return;
  panelReading_ = true;
  // The menu waits for the figure: a short time-out keeps a silent service from freezing it.
  online_->Club().SetTimeout(kPanelTimeoutMs);
  const PanelFigure figure = FetchPanelFigure(menuLook_.panel.number, *online_);
  online_->Club().SetTimeout(online::kDefaultTimeoutMs);
  panelReading_ = false;
  menuLook_.number = PanelNumberFor(menuLook_.panel, figure.value);
  menuLook_.hintTail = figure.hintTail;
}

}  // namespace klondar::table

namespace klondar::table {

void TForm1::CreateOnlineControls() {
  ImAc = new TVelCardsButton(this);
  ImAc->setObjectName("ImAc");
  ImAc->SetColorSB(SkinColour::DViolet);
  ImAc->hide();
  connect(ImAc, &QPushButton::clicked, this, &TForm1::OpenAccount);
}

void TForm1::PlaceOnlineControls() {
  ImAc->setGeometry(menuLayout_.account);
  ImAc->SetFontPixels(geometry_.Scaled(15));
}

void TForm1::ShowAccountButton() {
  // The signed-in member's nick, or the way in.
  ImAc->setText(online_->SignedIn() ? QString::fromStdString(online_->user.Nick)
                                    : Text(Word::kLoginToAccount));
  ImAc->show();
}

void TForm1::OpenAccount() {
  PlayWaveResource("WOpenFo", false);
  if (screen_ != Screen::kMenu) return;
  TFormAccount account(*online_, SharedFolder(programFolder_), true, AuxiliaryDesign(settings_),
                       this);
  const bool accepted = account.exec() == QDialog::Accepted;
  ShowAccountButton();
  if (!accepted || online_->accountState != online::AccountState::kRated) return;
  if (!RegisterRatedStart()) {
    ShowAccountButton();
    return;
  }
  StartGame(QString::fromStdString(online_->user.Nick));
}

bool TForm1::RegisterRatedStart() {
  online::ClubService& club = online_->Club();
  const std::optional<online::TVelGame> read = club.ReadGameStats(online_->user);
  if (!read) {
    Tell(this, "CouldNotConnect", Text(Word::kCouldNotConnect));
    online_->accountState = online::AccountState::kSignedOut;
    return false;
  }
  // Counted as lost by 500 until its end is recorded: a game left unfinished stays a loss.
  const online::TVelGame started = online::StartRatedGame(*read);
  for (const int pause : {2000, 3000, 0}) {
    if (club.SaveGameStats(online_->user, started)) {
      online_->game = *read;
      return true;
    }
    PlayWaveResource("WWrongs", false);
    if (pause > 0) Sleep(pause);
  }
  // The game the player chose to play for the rating does not start as an unrated one.
  Tell(this, "CouldNotConnect", Text(Word::kCouldNotConnect));
  online_->accountState = online::AccountState::kSignedIn;
  return false;
}

void TForm1::RecordRatedGameEnd(std::int32_t result) {
  HideTableControls();
  repaint();
  QLabel* banner = ShowWaitBanner(this);
  online::ClubService& club = online_->Club();
  online::TVelUser& user = online_->user;
  std::optional<online::RatedGameEnd> end;
  while (true) {
    const std::optional<online::TVelGame> read = club.ReadGameStats(user);
    if (read) {
      const online::RatedGameEnd next = online::EndRatedGame(*read, result);
      if (club.SaveGameStats(user, next.game)) {
        end = next;
        break;
      }
    }
    if (!table::AskYesNo(this, "RatedGameNotSaved",
                         Text(Word::kCouldNotConnect) + " " + Text(Word::kRepeat), true)) {
      break;
    }
  }
  // Unsaved, the game stays counted as lost by 500, as the service keeps it.
  const online::TVelGame& game = end ? end->game : online_->game;
  const storage::HistoryEntry entry{user.Nick, game.Kon, result, game.Rating,
                                    storage::HistoryKind::kAccount};
  const bool historySaved = storage::AppendHistory(programFolder_, {&entry, 1}, Now()).ok;
  delete banner;
  if (!historySaved) Tell(this, "HistoryNotSaved", Text(Word::kCantSaveHistory));
  const bool cycle = end && end->cycleCompleted;
  club.PostGameCounters({online::GameCounters::Kind::kComputer, cycle, result});
  if (!cycle) {
    if (result > 0) PlayWaveResource("WKoGood", false);
    if (result < 0) PlayWaveResource("WKoBads", false);
  } else {
    RecordRatedCycle(end->cycleTotal);
  }
  online_->accountState = online::AccountState::kSignedIn;
}

void TForm1::RecordRatedCycle(std::int32_t total) {
  online::ClubService& club = online_->Club();
  online::TVelUser& user = online_->user;
  online::RecordToWrite record;
  record.table = online::kAccountTable;
  record.nick = user.Nick;
  record.city = user.City;
  record.country = user.Country1;
  record.score = total;
  record.sex = user.Sex;
  record.password = user.Pw;
  std::optional<std::int32_t> place;
  while (!(place = club.WriteRecord(record))) {
    if (!table::AskYesNo(this, "CycleNotWritten",
                         Text(Word::kUnableToWriteResult) + " " + Text(Word::kRepeat), true)) {
      return;
    }
  }
  // The service has already set the award for the place it gave; it is credited now.
  const int award = online::CycleAward(*place);
  if (award > 0 && club.CreditCurrency(user, award)) {
    if (const std::optional<std::int32_t> vels = club.ReadCurrency(user.Nick)) user.R04 = *vels;
  }
  // A place beyond the list shows as outside the best ten.
  const int shown = *place == 0 ? 11 : *place;
  TFormEndGame window(shown, total, CyclePlayer::kRatedAccount, AuxiliaryDesign(settings_),
                      settings_.menuAnimation, settings_.buttonSalute, this, award);
  PlayWaveResource(window.Texts().sound.toStdString(), false);
  window.exec();
}

}  // namespace klondar::table
