/*
 * Runs the duel command. Options are parsed into a DuelPlayerConfig, and exactly one of --listen
 * and --connect picks the server or client side. A Qt core application is then started and the
 * games are played through DuelPlayer. It prints a one-line summary; a report with an error adds a
 * FAILURE line and returns 1, and any option error prints the usage and returns 2.
 */
#include "tool_duel_command.h"

#include <QCoreApplication>
#include <iostream>

#include "duel/duel_setup.h"
#include "duel_player.h"
#include "tool_arguments.h"

namespace klondar {

namespace {

int DuelUsage(const std::string& problem) {
  std::cerr << "klondar-tool: " << problem << "\n"
            << "usage: klondar-tool duel --listen PORT | --connect HOST:PORT [--name N]\n"
            << "                    [--games K] [--seed S] [--target 301|501] [--trace]\n";
  return 2;
}

}  // namespace

int DuelCommand(int argc, char** argv) {
  // Options start at argv[2]; "trace" is a switch that takes no value.
  ToolArguments args(argc, argv, 2, {"trace"});
  DuelPlayerConfig config;
  config.games = static_cast<int>(args.Number("games", 1, 1, 100000));
  config.seed = args.Seed("seed", 1);
  // The range alone would let 400 through, so the exact values are checked again below.
  const std::int64_t target = args.Number("target", 501, 301, 501);
  config.rules.targetScore = static_cast<int>(target);
  config.name = args.Text("name", "Klondar");
  for (const std::string& name :
       args.Unknown({"listen", "connect", "name", "games", "seed", "target", "trace"})) {
    // Returns at the first unknown option, so only that one is named.
    return DuelUsage("unknown option --" + name);
  }
  if (!args.ok()) return DuelUsage(args.error());
  if (target != 301 && target != 501) return DuelUsage("--target must be 301 or 501");
  if (config.name.empty()) return DuelUsage("--name must not be empty");
  // Equal answers mean both options or neither were given; either way the side is ambiguous.
  if (args.Has("listen") == args.Has("connect")) {
    return DuelUsage("give either --listen or --connect");
  }
  if (args.Has("listen")) {
    config.side = duel::Side::kServer;
    const std::string port = args.Text("listen");
    // "0" is accepted explicitly before ParsePort is tried; the listening callback prints whatever
    // port it is handed.
    if (port == "0") {
      config.port = 0;
    } else if (const auto parsed = duel::ParsePort(port)) {
      config.port = *parsed;
    } else {
      return DuelUsage("--listen takes a port 0..65535");
    }
    config.listening = [](std::uint16_t port) {
      std::cout << "listening on port " << port << std::endl;
    };
  } else {
    config.side = duel::Side::kClient;
    const std::string target = args.Text("connect");
    // The last colon splits host from port, so the host part may itself contain colons:
    // "example:5000" gives host "example" and port 5000.
    const std::size_t colon = target.rfind(':');
    const auto port =
        colon == std::string::npos ? std::nullopt : duel::ParsePort(target.substr(colon + 1));
    // A colon in first place would leave an empty host, so it is refused as well.
    if (!port || colon == 0) return DuelUsage("--connect takes HOST:PORT");
    config.host = QString::fromStdString(target.substr(0, colon));
    config.port = *port;
  }

  // Qt sees only the program name, so the tool's own options never reach Qt's argument parsing.
  // QCoreApplication keeps a reference to argc, so qtArgc must outlive the application object.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QCoreApplication application(qtArgc, qtArgv);
  const bool trace = args.Has("trace");
  const DuelReport report = DuelPlayer(config, trace ? &std::cout : nullptr).Play();
  std::cout << "summary games " << report.games << " won " << report.won << " deals "
            << report.deals << " thrown-in " << report.thrownIn << " last-game points "
            << report.localPoints << ":" << report.peerPoints << " peer "
            << (report.peerName.empty() ? "-" : report.peerName) << "\n";
  if (!report.error.empty()) {
    std::cout << "FAILURE " << report.error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace klondar
