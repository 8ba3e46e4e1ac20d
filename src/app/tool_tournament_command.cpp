/*
 * Runs the tournament command. It signs in to the club service, takes the first free seat of the
 * chosen table with the player's tournament record, and plays the game through the table's relay
 * with DuelPlayer. Afterwards it polls the service until the stored record shows a changed game
 * count, then prints the record from before and after. Option errors print the usage and return 2;
 * failures of the service or the game print a FAILURE line and return 1.
 */
#include "tool_tournament_command.h"

#include <QCoreApplication>
#include <QThread>
#include <iostream>

#include "duel_player.h"
#include "online/club_service.h"
#include "online/tournament_seats.h"
#include "online/web_exchange.h"
#include "tool_arguments.h"

namespace klondar {

namespace {

int TournamentUsage(const std::string& problem) {
  std::cerr << "klondar-tool: " << problem << "\n"
            << "usage: klondar-tool tournament --service URL --nick N --password P --table T\n"
            << "                    [--seed S] [--trace]\n";
  return 2;
}

int Failure(const std::string& what) {
  std::cout << "FAILURE " << what << "\n";
  return 1;
}

void PrintRecord(const char* when, const online::TourRating& rating) {
  std::cout << when << " score " << rating.Score << " games " << rating.Kon << " rating "
            << rating.Rating << "\n";
}

}  // namespace

int TournamentCommand(int argc, char** argv) {
  ToolArguments args(argc, argv, 2, {"trace"});
  const std::string service = args.Text("service");
  const std::string nick = args.Text("nick");
  const std::string password = args.Text("password");
  // The table is 1-based and must lie in 1..kTourTables. It also has to be given explicitly, as
  // checked below, even though a default is passed here.
  const int table = static_cast<int>(args.Number("table", 1, 1, online::kTourTables));
  const std::uint64_t seed = args.Seed("seed", 1);
  for (const std::string& name :
       args.Unknown({"service", "nick", "password", "table", "seed", "trace"})) {
    return TournamentUsage("unknown option --" + name);
  }
  if (!args.ok()) return TournamentUsage(args.error());
  if (service.empty() || nick.empty() || password.empty() || !args.Has("table")) {
    return TournamentUsage("--service, --nick, --password and --table are needed");
  }

  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QCoreApplication application(qtArgc, qtArgv);
  online::WebExchange web;
  online::ClubService club(service, web);

  online::TVelUser user;
  user.Nick = nick;
  user.Pw = password;
  // After ReadAccount, the nick and password given on the command line are set again, so those are
  // the values used from here on, whatever ReadAccount left in them.
  if (!club.ReadAccount(user)) return Failure("cannot sign in as " + nick);
  user.Nick = nick;
  user.Pw = user.PwC = password;

  const auto tables = club.ReadTourTables();
  const auto server = club.ReadTourServerInfo();
  // The server must report status 'Y'; a missing table list or server entry counts as off too.
  if (!tables || !server || server->status != 'Y') return Failure("the tournament server is off");
  const online::TVelTable& chosen = (*tables)[static_cast<std::size_t>(table - 1)];
  // Seat 1 is taken when it is free, then seat 2; 0 means both are taken.
  const int seat = chosen.seats[0].Free() ? 1 : chosen.seats[1].Free() ? 2 : 0;
  if (seat == 0) return Failure("table " + std::to_string(table) + " is full");

  const std::optional<online::TourRating> before = club.ReadTourRating(nick);
  if (!before) return Failure("cannot read the tournament record of " + nick);
  const online::TVelClient record = online::OwnTourRecord(
      user, before, online::ReadOutsideAddress(web, service).value_or(QString()).toStdString());
  // The seat is claimed before connecting; anything but kDone ends the run.
  if (club.UpdateSeat(table, seat, online::SeatAction::kTake, record, user) !=
      online::SeatResult::kDone) {
    return Failure("seat " + std::to_string(seat) + " of table " + std::to_string(table) +
                   " was refused");
  }

  // The relay of table N listens on the port of table 1, less one, plus N.
  const online::TVelTable& first = (*tables)[0];
  DuelPlayerConfig config;
  config.tournamentSeat = seat;
  config.host = QString::fromStdString(first.IP);
  // Example: table 1 on port 6000 and table 3 chosen give port 6002.
  config.port = static_cast<std::uint16_t>(first.Port - 1 + table);
  config.name = nick;
  config.seed = seed;
  std::cout << "table " << table << " seat " << seat << " relay " << first.IP << ":" << config.port
            << ", waiting for the other player" << std::endl;
  PrintRecord("before", *before);
  const DuelReport report = DuelPlayer(config, args.Has("trace") ? &std::cout : nullptr).Play();
  std::cout << "summary deals " << report.deals << " thrown-in " << report.thrownIn << " points "
            << report.localPoints << ":" << report.peerPoints << " "
            << (report.ending.empty() ? (report.won != 0 ? "won" : "lost") : report.ending) << "\n";
  if (!report.error.empty()) return Failure(report.error);

  // The relay hands seat 1's report to the service as the game ends; give it a moment.
  std::optional<online::TourRating> after;
  // Polls up to 100 times at 100 ms, about ten seconds, and stops once the game count differs from
  // the count before the game. If it never changes, the last record read is still printed.
  for (int attempt = 0; attempt < 100; ++attempt) {
    after = club.ReadTourRating(nick);
    if (after && after->Kon != before->Kon) break;
    QThread::msleep(100);
  }
  // Only a failed read is an error; an unchanged record still counts as success.
  if (!after) return Failure("cannot read the tournament record of " + nick);
  PrintRecord("stored", *after);
  return 0;
}

}  // namespace klondar
