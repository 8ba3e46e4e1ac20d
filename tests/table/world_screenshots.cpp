// Screenshots of the club's world windows with real data from a klondar-server started for
// them, in English and Russian: the World Top Ten's rating, Windows players', local and
// tournament categories (no tournament game played), WORLD STATS, the Passport with a
// yellow city, and the sending dialog after the total was placed:
//   world_screenshots OUTDIR
// Writes OUTDIR/worldtopten-rating-LANG.png, worldtopten-windows-LANG.png,
// worldtopten-local-LANG.png, worldtopten-tournament-LANG.png, worldstats-LANG.png,
// passport-LANG.png and send-LANG.png. Runs offscreen.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "online/club_service.h"
#include "online/rated_game.h"
#include "running_server.h"
#include "screenshot_driver.h"
#include "table/dialogs/passport_window.h"
#include "table/dialogs/top_ten_sending_dialog.h"
#include "table/dialogs/world_stats_window.h"
#include "table/dialogs/world_top_ten_window.h"
#include "table/look/words.h"

namespace {

using namespace klondar;
using namespace klondar::table;

// Shows the window, lets pending events run so it is laid out and painted, grabs it, then hides it
// again so the next window is shot alone; the result is that of SavePicture.
bool Save(QWidget& window, const QString& path) {
  window.show();
  QApplication::processEvents();
  const QPixmap shot = window.grab();
  window.hide();
  return klondar::table::testing::SavePicture(shot, path);
}

// The club's lists as a few weeks of play leave them.
bool FillClub(online::ClubService& club) {
  struct Member {
    const char* nick;
    const char* city;
    const char* country;
    const char* region;
    int difference;
  };
  // Four accounts, each given one rated game with a different point difference, one of them
  // negative, so the rating list has a spread of values.
  const Member members[] = {{"Anna", "Томск", "Russia", "1-001", 184},
                            {"Otto", "Bonn", "Germany", "1-016", 96},
                            {"Maple", "Toronto", "Canada", "3-009", 40},
                            {"Kenji", "Osaka", "Japan", "2-020", -12}};
  for (const Member& m : members) {
    online::TVelUser user;
    user.Nick = m.nick;
    user.Pw = "secret1";
    user.City = m.city;
    user.Country1 = m.country;
    user.Country2 = m.region;
    user.EMail = "player@club.org";
    user.DateR = "01.12.2026";
    user.R01 = user.R02 = user.R03 = "xxx";
    // The server starts on an empty data directory, so anything but kCreated ends the fill with
    // false.
    if (club.CreateAccount(user) != online::CreateResult::kCreated) return false;
    if (!club.SaveGameStats(user, online::StartRatedGame(online::TVelGame{}))) return false;
    // The game in progress is read back from the server and ended from that copy, so EndRatedGame
    // works on what the server stored.
    const std::optional<online::TVelGame> running = club.ReadGameStats(user);
    if (!running || !club.SaveGameStats(user, online::EndRatedGame(*running, m.difference).game)) {
      return false;
    }
  }
  struct Result {
    const char* nick;
    const char* city;
    const char* region;
    int score;
    char sex;
  };
  // Six record holders; the region code goes into record.country.
  const Result results[] = {
      {"Greta", "Uppsala", "1-044", 2310, 'W'}, {"Boris", "Омск", "1-001", 1980, 'M'},
      {"Lucia", "Sevilla", "1-043", 1745, 'W'}, {"Mr.Smith", "Leeds", "1-048", 1502, 'M'},
      {"Jan", "Brno", "1-010", 1210, 'M'},      {"Incognito", "Moscow", "1-001", 640, 'M'}};
  for (const Result& r : results) {
    online::RecordToWrite record;
    record.nick = r.nick;
    record.city = r.city;
    record.country = r.region;
    record.score = r.score;
    record.sex = r.sex;
    if (!club.WriteRecord(record)) return false;
  }
  // Of the 57 starts, those with start divisible by 4 (0, 4, ..., 56) post true, which is 15 of
  // them.
  for (int start = 0; start < 57; ++start) {
    if (!club.PostStart(start % 4 == 0)) return false;
  }
  using Kind = online::GameCounters::Kind;
  // Five finished games: four against the computer with their point differences and one
  // duel-server game with 0.
  const online::GameCounters games[] = {{Kind::kComputer, false, 120},
                                        {Kind::kComputer, true, -64},
                                        {Kind::kComputer, false, 38},
                                        {Kind::kDuelServer, false, 0},
                                        {Kind::kComputer, false, -210}};
  for (const online::GameCounters& game : games) {
    if (!club.PostGameCounters(game)) return false;
  }
  // The like is the last step, and its result is the result of the whole fill.
  return club.PostLike("Greta");
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is set only when the environment names none, and before QApplication is
  // built, since the platform is chosen then.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Exactly one argument is required; mkpath creates OUTDIR with any parents and also succeeds
  // when it already exists.
  if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: world_screenshots OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QTemporaryDir data;
  server::testing::RunningServer server(data.path());
  // Port 0 means the server did not start; its log is printed and the program exits with 1.
  if (server.Port() == 0) {
    std::fprintf(stderr, "world_screenshots: %s\n", server.Log().toLocal8Bit().constData());
    return 1;
  }
  online::WebExchange web;
  online::ClubService club("http://127.0.0.1:" + std::to_string(server.Port()), web);
  if (!FillClub(club)) {
    std::fprintf(stderr, "world_screenshots: the club could not be filled\n");
    return 1;
  }

  // This Settings object is only pointed to by sources, so it is declared outside the loop to
  // outlive every window that reads it.
  storage::Settings passportSettings;
  passportSettings.passportNick = "Boris";
  passportSettings.city = "Омск";
  WorldTopTenSources sources;
  sources.passport = {"Boris", "Омск"};
  sources.passportSettings = &passportSettings;
  WorldTopTenSources::LocalTopTen local{};
  // Every slot of the local top ten starts as a "###" entry with 0 points; only the first three
  // are given players.
  local.fill({"###", 0});
  local[0] = {"Mr.X", 1650};
  local[1] = {"Анна", 1320};
  local[2] = {"Bo", 870};
  sources.localGames = local;

  bool ok = true;
  // The language is set before any window of the pass is built, and the windows are built anew in
  // each pass, so their texts come out in that language.
  for (const auto& [language, tag] : {std::pair{0, "en"}, std::pair{1, "ru"}}) {
    SetLanguage(language);
    const auto shot = [&](QWidget& window, const char* name) {
      // Save is called before the && so every picture is still attempted after a failure, while ok
      // stays false once any save fails.
      ok = Save(window, QString("%1/%2-%3.png").arg(dir, name, tag)) && ok;
    };
    TFormWorldTopTen top(club, sources, 2, nullptr);
    shot(top, "worldtopten-rating");
    // One window is switched through its categories and shot after each switch.
    top.ShowCategory(WorldCategory::kWindowsCycles);
    shot(top, "worldtopten-windows");
    top.ShowCategory(WorldCategory::kLocalGames);
    shot(top, "worldtopten-local");
    top.ShowCategory(WorldCategory::kTournament);
    shot(top, "worldtopten-tournament");

    TFormWorldStats stats(club, "Boris", false, 2, nullptr);
    shot(stats, "worldstats");

    storage::Settings settings;
    settings.passportNick = "Boris";
    settings.city = "Омск";
    TFormPassport passport(settings, 2, nullptr);
    shot(passport, "passport");

    TFormTopTenSend send(club, settings, 1430, 2, nullptr);
    // The send button is pressed before the shot, so the picture shows the dialog after the total
    // was placed.
    testing::ButtonOf(&send, "ButtonSend")->click();
    shot(send, "send");
  }
  // English is set again once both passes are done.
  SetLanguage(0);
  if (!ok) std::fprintf(stderr, "world_screenshots: a picture could not be written\n");
  return ok ? 0 : 1;
}
