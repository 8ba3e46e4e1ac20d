// Screenshots of the online tournament with a klondar-server this program starts: members
// who played a few tournament games against each other (two klondar-tool processes at a
// table), some of them waiting at lobby tables, and Anna's window at the small and the
// large window size, in English and Russian:
//   tournament_screenshots OUTDIR
// Writes, for SIZE small and large and LANG en and ru:
//   menu-SIZE-LANG.png          the menu of the signed-in member, with "Online-Tournament";
//   lobby-SIZE-LANG.png         the lobby with seats taken by others;
//   lobby-held-SIZE-LANG.png    the same with Anna waiting at a table ("Log off");
//   lobby-hint-SIZE-LANG.png    the hint with the tournament's rules every table carries;
//   topten-ORDER-SIZE-LANG.png  the tournament top ten by score, rating and games (ORDER
//                               s, r and k);
//   game-SIZE-LANG.png          Anna to move in a tournament game against klondar-tool, her
//                               clock counting, the other's standing;
// and lobby-keeper-en.png, the lobby with the keeper's relay-address field.
// Runs offscreen; klondar-tool is the one this build made.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolTip>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

#include "duel_driver.h"
#include "online/club_address.h"
#include "online/club_service.h"
#include "online/web_exchange.h"
#include "running_server.h"
#include "screenshot_driver.h"
#include "storage/login_file.h"
#include "table/dialogs/tournament_window.h"
#include "table/dialogs/world_top_ten_window.h"
#include "table/look/font_families.h"
#include "table/look/words.h"

namespace {

using namespace klondar;
using namespace klondar::table;
using namespace klondar::table::testing;

constexpr const char* kPassword = "secret1";

struct Member {
  const char* nick;
  const char* city;
  const char* country;
  const char* region;
  char sex;
};

constexpr Member kMembers[] = {
    {"Anna", "Томск", "Russia", "1-001", 'W'},
    {"Boris", "Омск", "Russia", "1-001", 'M'},
    {"Greta", "Uppsala", "Sweden", "1-044", 'W'},
    {"Lucia", "Sevilla", "Spain", "1-043", 'W'},
    {"Otto", "Bonn", "Germany", "1-016", 'M'},
    {"Jan", "Brno", "Czech_Republic", "1-010", 'M'},
    {"Kenji", "Osaka", "Japan", "2-020", 'M'},
    {"Maple", "Toronto", "Canada", "3-009", 'W'},
    {"Mr.Smith", "Leeds", "United_Kingdom", "1-048", 'M'},
    {"Maximilian_W", "Санкт-Петербург", "Russia", "1-001", 'M'},
};

online::TVelUser Account(const Member& m) {
  online::TVelUser user;
  user.Nick = m.nick;
  user.Pw = kPassword;
  user.City = m.city;
  user.Country1 = m.country;
  user.Country2 = m.region;
  user.Sex = m.sex;
  user.EMail = std::string(m.nick) + "@club.org";
  user.DateR = "01.12.2026";
  user.R01 = user.R02 = user.R03 = "xxx";
  return user;
}

const Member& MemberNamed(std::string_view nick) {
  for (const Member& m : kMembers) {
    if (nick == m.nick) return m;
  }
  return kMembers[0];
}

// klondar-tool taking a seat of a table and playing there.
class ToolSeat {
 public:
  ToolSeat(const std::string& service, const char* nick, int table, int seed) {
    process_.start(KLONDAR_TOOL, {"tournament", "--service", QString::fromStdString(service),
                                  "--nick", nick, "--password", kPassword, "--table",
                                  QString::number(table), "--seed", QString::number(seed)});
  }
  ~ToolSeat() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }
  // True once the tool holds its seat and waits at the relay.
  bool Seated() {
    return WaitFor(
               [&] {
                 output_ += QString::fromUtf8(process_.readAllStandardOutput());
                 return output_.contains("waiting for the other player") ||
                        process_.state() == QProcess::NotRunning;
               },
               20000) &&
           output_.contains("waiting for the other player");
  }
  // True when the tool played its game to the end and saw it stored.
  bool Finished(int milliseconds) {
    const bool ended =
        WaitFor([&] { return process_.state() == QProcess::NotRunning; }, milliseconds);
    output_ += QString::fromUtf8(process_.readAllStandardOutput());
    return ended && process_.exitCode() == 0 && output_.contains("stored score");
  }
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  QString Output() const { return output_; }

 private:
  QProcess process_;
  QString output_;
};

// Tournament games between tools, several tables at once, so that records and the top ten
// have entries.
bool PlayToolGames(const std::string& service) {
  struct Game {
    const char* first;
    const char* second;
  };
  const Game rounds[][3] = {{{"Greta", "Boris"}, {"Lucia", "Otto"}, {"Jan", "Kenji"}},
                            {{"Greta", "Lucia"}, {"Anna", "Jan"}, {"Maple", "Mr.Smith"}},
                            {{"Maximilian_W", "Otto"}, {"Kenji", "Boris"}, {"Lucia", "Anna"}}};
  int seed = 11;
  for (const auto& round : rounds) {
    std::vector<std::unique_ptr<ToolSeat>> seats;
    int table = 1;
    for (const Game& game : round) {
      seats.push_back(std::make_unique<ToolSeat>(service, game.first, table, seed++));
      if (!seats.back()->Seated()) {
        std::fprintf(stderr, "%s did not sit down: %s\n", game.first,
                     qPrintable(seats.back()->Output()));
        return false;
      }
      seats.push_back(std::make_unique<ToolSeat>(service, game.second, table, seed++));
      ++table;
    }
    for (const auto& seat : seats) {
      if (!seat->Finished(240000)) {
        std::fprintf(stderr, "a tool game did not end well: %s\n", qPrintable(seat->Output()));
        return false;
      }
    }
  }
  return true;
}

// Members waiting at lobby tables, with the records their seats show. The service lets a seat
// go a minute after it was taken when its player never reaches the relay, so this runs again
// before every lobby.
bool SeatMembers(online::ClubService& club) {
  struct Taken {
    int table, seat;
    const char* nick;
  };
  const Taken taken[] = {{1, 1, "Greta"}, {2, 1, "Lucia"}, {2, 2, "Jan"},
                         {4, 1, "Kenji"}, {5, 1, "Otto"},  {6, 1, "Maximilian_W"}};
  for (const Taken& t : taken) {
    const std::optional<online::TVelClient> now = club.ReadSeat(t.table, t.seat);
    if (now && now->Nick == t.nick) continue;
    const Member& m = MemberNamed(t.nick);
    const std::optional<online::TourRating> rating = club.ReadTourRating(t.nick);
    online::TVelClient record;
    record.Nick = t.nick;
    if (rating && rating->Score >= 0) {
      record.Score = rating->Score;
      record.Kon = rating->Kon;
      record.Rating = rating->Rating;
    }
    record.Country = m.country;
    record.City = m.city;
    record.Sex = m.sex;
    record.IP = "127.0.0.1";
    if (club.UpdateSeat(t.table, t.seat, online::SeatAction::kTake, record, Account(m)) !=
        online::SeatResult::kDone) {
      std::fprintf(stderr, "%s could not take seat %d of table %d\n", t.nick, t.seat, t.table);
      return false;
    }
  }
  return true;
}

bool Shoot(QWidget& widget, const QString& path) {
  QApplication::processEvents();
  return SavePicture(widget.grab(), path);
}

// Anna's window at one size and language: the lobby, the top ten from it, and a game at
// gameTable against klondar-tool as Boris.
class Session {
 public:
  Session(std::string service, online::ClubService& club, QString dir, QString suffix,
          int windowSize, int language, int gameTable)
      : service_(std::move(service)),
        club_(club),
        dir_(std::move(dir)),
        suffix_(std::move(suffix)),
        windowSize_(windowSize),
        language_(language),
        gameTable_(gameTable) {}

  bool Run() {
    const std::filesystem::path game = std::filesystem::path(home_.path().toStdString()) / "game";
    std::filesystem::create_directories(game);
    std::ofstream(game / online::kClubAddressFileName) << service_ << "\n";
    if (!storage::SaveLogin(home_.path().toStdString(), {"Anna", kPassword}).ok ||
        !PrepareClubFiles(game, nullptr).usable) {
      return Fail("the game's folder could not be made");
    }
    // As the program starts: the language is known before the window is made.
    SetLanguage(language_);
    ApplyControlFont();
    window_ = std::make_unique<TForm1>(DuelOptions(12), game, 7);
    storage::Settings settings = QuickGameSettings();
    settings.duelMode = true;
    settings.flyingCards = true;
    settings.flightSpeed = 12;
    settings.windowSize = windowSize_;
    settings.language = language_;
    window_->UseSettings(settings);
    window_->UseClub(true, true);
    // Signed in from the login file before the splash is left, as the program starts.
    window_->StartOnline();
    if (!window_->Online().SignedIn()) return Fail("Anna is not signed in");
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) return Fail("the window is not shown");
    QTest::keyClick(window_.get(), Qt::Key_Space);
    if (!SeatMembers(club_)) return false;

    const ModalAnswerer trump = TrumpAnswers(*window_);
    // A handler's own clicks and pictures run the event loop: no handler runs twice at once.
    const ModalAnswerer lobby("TFormTour", [this](QWidget* dialog) {
      if (std::exchange(inLobby_, true)) return;
      InLobby(*static_cast<TFormTour*>(dialog));
      inLobby_ = false;
    });
    const ModalAnswerer topTen("TFormWorldTopTen", [this](QWidget* dialog) {
      if (std::exchange(inTopTen_, true)) return;
      InTopTen(*static_cast<TFormWorldTopTen*>(dialog));
      inTopTen_ = false;
    });
    QPushButton* tournament = ButtonOf(window_.get(), "ImTR");
    if (!tournament->isVisible()) return Fail("the menu offers no tournament");
    if (!Shoot(*window_, Path("menu"))) return Fail("the menu could not be written");
    Click(tournament);
    if (!ok_) return false;
    if (!tool_) return Fail("the lobby never took the game's seat");
    if (window_->CurrentScreen() != Screen::kTable) return Fail("no tournament game began");
    return PlayToTheClocks();
  }

 private:
  bool Fail(const char* what) {
    std::fprintf(stderr, "tournament_screenshots (%s): %s\n", qPrintable(suffix_), what);
    ok_ = false;
    return false;
  }
  QString Path(const QString& name) const {
    return QString("%1/%2-%3.png").arg(dir_, name, suffix_);
  }

  // Called while the lobby is the modal window: one stage per call.
  void InLobby(TFormTour& lobby) {
    if (stage_ == 0) {
      ++stage_;
      if (!Shoot(lobby, Path("lobby"))) Fail("the lobby could not be written");
      if (!ShootRulesHint(*lobby.SeatButtonAt(1, 2))) Fail("the rules' hint could not be written");
      Click(lobby.SeatButtonAt(3, 1));
      if (!lobby.Held().Held()) {
        Fail("Anna could not take table 3");
      } else if (!Shoot(lobby, Path("lobby-held"))) {
        Fail("the lobby could not be written");
      }
      Click(lobby.SeatButtonAt(3, 1));  // "Log off"
      if (lobby.Held().Held()) Fail("Anna could not leave table 3");
      return;
    }
    if (stage_ == 1) {
      ++stage_;
      Click(ButtonOf(&lobby, "ButtonTop10"));
      return;
    }
    if (stage_ == 2) {
      ++stage_;
      if (!ok_) {
        lobby.reject();
        return;
      }
      Click(lobby.SeatButtonAt(gameTable_, 1));
      if (!lobby.Held().Held()) {
        Fail("Anna could not take the game's table");
        lobby.reject();
        return;
      }
      tool_ = std::make_unique<ToolSeat>(service_, "Boris", gameTable_, 5);
      return;
    }
    // Waiting for the relay to deal: a tool that went away never will, and the seat is left.
    if (tool_ && !tool_->Running()) {
      Fail("klondar-tool left before the game began");
      Click(lobby.SeatButtonAt(gameTable_, 1));
      lobby.reject();
    }
  }

  // The hint every table carries, as hovering a seat shows it.
  bool ShootRulesHint(QWidget& seat) {
    QToolTip::showText(seat.mapToGlobal(seat.rect().center()), seat.toolTip(), &seat);
    QWidget* tip = nullptr;
    WaitFor([&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
      }
      return tip != nullptr;
    });
    const bool shot = tip != nullptr && Shoot(*tip, Path("lobby-hint"));
    QToolTip::hideText();
    return shot;
  }

  void InTopTen(TFormWorldTopTen& window) {
    for (const char* order : {"s", "r", "k"}) {
      Click(ButtonOf(&window, (QString("TourChoice") + order).toLatin1().constData()));
      if (!Shoot(window, Path(QString("topten-") + order)))
        Fail("the top ten could not be written");
    }
    window.reject();
  }

  // Into the game until Anna is to lead or answer in the second trick; then her clock runs
  // a few seconds while Boris's stands.
  bool PlayToTheClocks() {
    const GameState& s = window_->State();
    const bool ready = WaitFor(
        [&] {
          if (s.trickNumber >= 2 && s.phase == phase::kPlayLocal && !window_->StepRunning()) {
            return true;
          }
          ActAtTable(*window_);
          return false;
        },
        120000);
    if (!ready) return Fail("the game never came to Anna's card in the second trick");
    const auto& clock = window_->Scene().clock;
    if (!WaitFor([&] { return clock[1] == 26 && clock[2] > 0 && clock[2] <= 22; }, 10000)) {
      std::fprintf(stderr, "clocks %d and %d\n", clock[1], clock[2]);
      return Fail("Anna's clock does not count down while Boris's stands at 26");
    }
    return Shoot(*window_, Path("game")) || Fail("the game could not be written");
  }

  std::string service_;
  online::ClubService& club_;
  QString dir_, suffix_;
  int windowSize_, language_, gameTable_;
  QTemporaryDir home_;
  std::unique_ptr<TForm1> window_;
  std::unique_ptr<ToolSeat> tool_;
  int stage_ = 0;
  bool inLobby_ = false, inTopTen_ = false;
  bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: tournament_screenshots OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QTemporaryDir data;
  server::testing::RunningServer server(data.path());
  if (server.Port() == 0) {
    std::fprintf(stderr, "tournament_screenshots: %s\n", qPrintable(server.Log()));
    return 1;
  }
  const std::string service = "http://127.0.0.1:" + std::to_string(server.Port());
  online::WebExchange web;
  online::ClubService club(service, web);
  for (const Member& m : kMembers) {
    if (club.CreateAccount(Account(m)) != online::CreateResult::kCreated) {
      std::fprintf(stderr, "tournament_screenshots: no account for %s\n", m.nick);
      return 1;
    }
  }
  if (!PlayToolGames(service)) return 1;

  struct Shot {
    int windowSize;
    int language;
    const char* suffix;
  };
  const Shot shots[] = {
      {1, 0, "small-en"}, {5, 0, "large-en"}, {1, 1, "small-ru"}, {5, 1, "large-ru"}};
  int gameTable = 7;
  for (const Shot& shot : shots) {
    Session session(service, club, dir, shot.suffix, shot.windowSize, shot.language, gameTable);
    if (!session.Run()) {
      std::fprintf(stderr, "%s\n", qPrintable(server.Log()));
      return 1;
    }
    gameTable = gameTable == 10 ? 7 : gameTable + 1;
  }
  // The keeper's lobby, with the relay-address field; the keeper need not be signed in.
  SetLanguage(0);
  online::TVelUser keeper;
  keeper.Nick = TFormTour::kKeeperNick;
  keeper.City = "Omsk";
  TFormTour keeperLobby(club, keeper, "127.0.0.1", 2, {}, nullptr);
  keeperLobby.show();
  if (!Shoot(keeperLobby, dir + "/lobby-keeper-en.png")) return 1;
  return 0;
}
