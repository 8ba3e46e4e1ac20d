// The world side of the window: the club's World Top Ten and world statistics from the popup
// menu, the cycle against the computer offered to the World Top Ten, and every finished
// game told to the world statistics.
#include <QAction>
#include <QMenu>

#include "online/results_operations.h"
#include "storage/club_file.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/top_ten_sending_dialog.h"
#include "table/dialogs/world_stats_window.h"
#include "table/dialogs/world_top_ten_window.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"

namespace klondar::table {
namespace {

// These windows need no pictures of the graphics library: the "Customizable" look is shown
// as its fallback without being switched off, so that "Top Ten" keeps opening the World Top
// Ten.
int WorldDesign(const storage::Settings& settings) {
  return settings.auxiliaryCustom ? kCustomizableDesign : settings.auxiliaryDesign;
}

}  // namespace

void TForm1::CreateWorldItems() {
  worldStats_ = PopupMenu1->addAction(QString(), this, &TForm1::OpenWorldStats);
  worldStats_->setObjectName("WorldStats");
  worldTopTen_ = PopupMenu1->addAction(QString(), this, &TForm1::OpenWorldTopTen);
  worldTopTen_->setObjectName("WorldTopTen");
}

void TForm1::NameWorldItems() {
  worldStats_->setText(Text(Word::kStatistics));
  worldTopTen_->setText(Text(Word::kWorldTopTen));
}

void TForm1::OpenWorldStats() {
  PlayWaveResource("WOpenFo", false);
  TFormWorldStats window(online_->Club(), QString::fromStdString(settings_.passportNick),
                         settings_.likeVoteSent, WorldDesign(settings_), this);
  connect(&window, &TFormWorldStats::Liked, this, [this] {
    settings_.likeVoteSent = true;
    // The vote is remembered at once: a later crash must not let it count twice.
    if (saveSettings_) SaveSettingsAtClose();
  });
  window.exec();
}

void TForm1::OpenWorldTopTen() {
  PlayWaveResource("WOpenFo", false);
  if (!online_->Club().TopTenAvailable()) {
    Tell(this, "TopTenUnavailable", Text(Word::kTopTenTournamentUnavailable));
    return;
  }
  WorldTopTenSources sources;
  const auto clubTopTen = [this](std::string_view name) {
    const storage::ClubParse parse = storage::ReadClubFile(programFolder_ / name);
    return parse.club ? std::optional(parse.club->topTen) : std::nullopt;
  };
  sources.localGames = clubTopTen(storage::kLocalClubFileName);
  sources.netGames = clubTopTen(storage::kNetworkClubFileName);
  sources.passport = {settings_.passportNick, settings_.city};
  sources.passportSettings = &settings_;
  if (online_->SignedIn()) sources.account = WorldIdentity{online_->user.Nick, online_->user.City};
  TFormWorldTopTen window(online_->Club(), std::move(sources), WorldDesign(settings_), this);
  window.exec();
}

void TForm1::OpenTournamentTopTen() {
  PlayWaveResource("WOpenFo", false);
  WorldTopTenSources sources;
  sources.passport = {settings_.passportNick, settings_.city};
  sources.account = WorldIdentity{online_->user.Nick, online_->user.City};
  TFormWorldTopTen window(online_->Club(), std::move(sources), WorldDesign(settings_), this);
  window.ShowCategory(WorldCategory::kTournament);
  window.exec();
}

void TForm1::SendCycleToWorld(std::int32_t total) {
  TFormTopTenSend window(online_->Club(), settings_, total, WorldDesign(settings_), this);
  window.exec();
}

void TForm1::ReportGameCounters(std::int32_t result, bool completesCycle) {
  using Kind = online::GameCounters::Kind;
  // A duel is counted once, by the side that dealt it.
  if (InDuel() && duelSide_ != duel::Side::kServer) return;
  online::GameCounters counters;
  counters.kind = InDuel() ? Kind::kDuelServer : Kind::kComputer;
  counters.cycleCompleted = completesCycle;
  counters.difference = result;
  // A count that does not arrive is dropped: the game is recorded here all the same.
  online_->Club().PostGameCounters(counters);
}

}  // namespace klondar::table
