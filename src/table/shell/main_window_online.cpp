// The online club's side of the window: start-up, signing in with the login file, and the
// figures of the menu's information panel.
#include <cmath>

#include "online/results_operations.h"
#include "storage/login_file.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"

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
  if (!menuLayout_.clocks) return;
  // The menu waits for the figure: a short time-out keeps a silent service from freezing it.
  online_->Club().SetTimeout(kPanelTimeoutMs);
  const PanelFigure figure = FetchPanelFigure(menuLook_.panel.number, *online_);
  online_->Club().SetTimeout(online::kDefaultTimeoutMs);
  menuLook_.number = PanelNumberFor(menuLook_.panel, figure.value);
  menuLook_.hintTail = figure.hintTail;
}

}  // namespace klondar::table
