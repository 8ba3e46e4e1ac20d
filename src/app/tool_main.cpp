// klondar-tool: the engine and the computer opponent without a window.
#include <chrono>
#include <iostream>
#include <set>
#include <string>

#include "self_play.h"
#include "tool_arguments.h"
#include "tool_calendar_command.h"
#include "tool_duel_command.h"
#include "tool_file_commands.h"
#include "tool_review_command.h"
#include "tool_search_commands.h"
#include "tool_tournament_command.h"

namespace {

using namespace klondar;

// The same text serves both cases: it goes to standard error on misuse and to standard output when
// --help asks for it.
constexpr const char* kUsage =
    "usage:\n"
    "  klondar-tool selfplay --games N [--seed S] [--target 301|501] [--trace]\n"
    "               [--seven-exchange on|off] [--bella-first on|off]\n"
    "               [--overtrump on|off] [--alternate on|off] [--freza on|off]\n"
    "  klondar-tool solve --trump h|d|c|s --mover CARDS --other CARDS [--table CARD]\n"
    "               [--points A,B] [--taker 1|2] [--trick N] [--overtrump]\n"
    "               [--bella-first] [--exact]\n"
    "  klondar-tool decide --trump h|d|c|s --mover CARDS [--count N] [--table CARD]\n"
    "               [--ruled-out CARDS] [--known CARDS] [--seed S] [--points A,B]\n"
    "               [--taker 1|2] [--trick N] [--overtrump] [--bella-first]\n"
    "  klondar-tool review FILE [--player 1|2] [--seed S] [--seven-exchange on|off]\n"
    "               [--bella-first on|off] [--overtrump on|off] [--freza on|off]\n"
    "  klondar-tool check-club FILE\n"
    "  klondar-tool check-history FILE\n"
    "  klondar-tool duel --listen PORT | --connect HOST:PORT [--name N] [--games K]\n"
    "               [--seed S] [--target 301|501] [--trace]\n"
    "  klondar-tool tournament --service URL --nick N --password P --table T\n"
    "               [--seed S] [--trace]\n"
    "  klondar-tool calendar YYYY-MM-DD [--language 0..9]\n"
    "  klondar-tool --help | --version\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

// Returns true at the first problem, and only that one is printed: an unknown option is checked
// before any error from reading a value.
bool Complain(ToolArguments& args, const std::set<std::string>& allowed) {
  for (const std::string& name : args.Unknown(allowed)) {
    std::cerr << "klondar-tool: unknown option --" << name << "\n";
    return true;
  }
  if (!args.ok()) {
    std::cerr << "klondar-tool: " << args.error() << "\n";
    return true;
  }
  return false;
}

// Plays the given number of self-play games with the rule switches from the command line. It
// prints one line for each game and for each failure, then a summary, and exits 1 if any game
// failed.
int SelfPlay(int argc, char** argv) {
  ToolArguments args(argc, argv, 2, {"trace"});
  SelfPlayConfig config;
  // Values are read before Complain checks them, so an out-of-range value ends up in args.error()
  // rather than stopping here.
  const std::int64_t games = args.Number("games", 1, 1, 10'000'000);
  const std::uint64_t seed = args.Seed("seed", 1);
  const std::int64_t target = args.Number("target", 501, 301, 501);
  config.rules.targetScore = static_cast<int>(target);
  // The defaults are seven-exchange on, bella-first off, overtrump on, alternate off and freza on;
  // review uses the same defaults for the options both commands share.
  config.rules.optTrumpSevenExchange = args.OnOff("seven-exchange", true);
  config.rules.optBellaFirstHandOnly = args.OnOff("bella-first", false);
  config.rules.optMustOvertrump = args.OnOff("overtrump", true);
  config.rules.optAlternateFirstBidder = args.OnOff("alternate", false);
  config.rules.optFreza = args.OnOff("freza", true);
  if (Complain(args, {"games", "seed", "target", "trace", "seven-exchange", "bella-first",
                      "overtrump", "alternate", "freza"})) {
    return Usage();
  }
  if (target != 301 && target != 501) {
    std::cerr << "klondar-tool: --target must be 301 or 501\n";
    return Usage();
  }
  const bool trace = args.Has("trace");

  // Timing covers every game together with its printing, on the monotonic clock.
  const auto start = std::chrono::steady_clock::now();
  // The totals are 64-bit because they add up the 32-bit per-game figures over as many as ten
  // million games.
  long long deals = 0;
  long long thrownIn = 0;
  long long points1 = 0;
  long long points2 = 0;
  long long failures = 0;
  for (std::int64_t game = 1; game <= games; ++game) {
    // Each game's seed is the base seed plus its index: --seed 7 --games 3 plays seeds 7, 8 and 9.
    // Game 3 can then be replayed alone with --seed 9 --games 1.
    config.seed = seed + static_cast<std::uint64_t>(game - 1);
    if (trace) std::cout << "game " << game << " (seed " << config.seed << ")\n";
    const GameReport report = PlaySelfGame(config, trace ? &std::cout : nullptr);
    deals += report.deals;
    thrownIn += report.thrownIn;
    points1 += report.points1;
    points2 += report.points2;
    // A game may report several failures; each is printed and counted separately.
    for (const std::string& failure : report.failures) {
      std::cout << "FAILURE " << failure << "\n";
      ++failures;
    }
    std::cout << "game " << game << " seed " << config.seed << " deals " << report.deals
              << " thrown-in " << report.thrownIn << " points " << report.points1 << ":"
              << report.points2 << "\n";
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "summary games " << games << " deals " << deals << " thrown-in " << thrownIn
            << " points " << points1 << ":" << points2 << " failures " << failures << " seconds "
            << seconds << "\n";
  // The exit status counts failures only; the points play no part in it.
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // With no command there is nothing to dispatch, so the usage goes to standard error with status
  // 2.
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  // Asked for, the help goes to standard output and is no error.
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    // KLONDAR_VERSION must expand to a string literal, because it is joined to the text around it
    // at compile time.
    std::cout << "klondar-tool " KLONDAR_VERSION "\n";
    return 0;
  }
  // Each command receives the whole argv and reads its own arguments from index 2 on, or from
  // index 3 when argv[2] is the file or date.
  if (command == "selfplay") return SelfPlay(argc, argv);
  if (command == "solve") return SolveCommand(argc, argv);
  if (command == "decide") return DecideCommand(argc, argv);
  if (command == "review") return ReviewCommand(argc, argv);
  if (command == "check-club") return CheckClubCommand(argc, argv);
  if (command == "check-history") return CheckHistoryCommand(argc, argv);
  if (command == "duel") return DuelCommand(argc, argv);
  if (command == "tournament") return TournamentCommand(argc, argv);
  if (command == "calendar") return CalendarCommand(argc, argv);
  // An unrecognised command is named, then the full usage is printed with status 2.
  std::cerr << "klondar-tool: unknown command " << command << "\n";
  return Usage();
}
