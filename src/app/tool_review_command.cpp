/*
 * Runs the review command. It reads a recorded deal from the file named after the command and
 * passes one player's cards, beside the expert's, through ReviewDeal. Each reviewed card is
 * printed with its loss and with the solve arguments that rebuild its position. Any problem with
 * the options, the file or the review goes to standard error with status 2.
 */
#include "tool_review_command.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "deal_review.h"
#include "engine/hand.h"
#include "tool_arguments.h"

namespace klondar {

namespace {

// The position as `klondar-tool solve` takes it, the review's player as the mover.
std::string SolveArguments(const SolverPosition& p) {
  // Rebuilds the position in the form solve reads it, with the reviewed player's hand as the
  // mover.
  std::ostringstream out;
  // The hands are quoted because ReadCards splits on whitespace; the quotes keep each hand one
  // shell argument.
  out << "--trump " << SuitToAscii(p.trumpSuit) << " --mover \"" << HandToAscii(p.hands[1].cards)
      << "\" --other \"" << HandToAscii(p.hands[2].cards) << "\"";
  // trickPos 2 means a card lies on the table, matching how ReadToolPosition sets trickPos when
  // --table is given.
  if (p.trickPos == 2) out << " --table " << ToAscii(p.trick[1]);
  // No --trick is written, because solve derives the trick from the number of mover cards.
  out << " --points " << p.points[1] << "," << p.points[2] << " --taker " << p.taker;
  if (p.optMustOvertrump) out << " --overtrump";
  if (p.optBellaFirstHandOnly) out << " --bella-first";
  // --exact is always added, so solve turns the pruning off and values every card exactly.
  out << " --exact";
  return out.str();
}

}  // namespace

int ReviewCommand(int argc, char** argv) {
  // The prefix test keeps an option in argv[2] from being taken for the file name.
  if (argc < 3 || std::string(argv[2]).rfind("--", 0) == 0) {
    std::cerr << "klondar-tool: review needs the file of a deal\n";
    return 2;
  }
  ToolArguments args(argc, argv, 3, {});
  // Player 2 is reviewed unless --player says otherwise; the same value indexes the deal's names
  // below.
  const std::int64_t player = args.Number("player", 2, 1, 2);
  const std::uint64_t seed = args.Seed("seed", 1);
  RuleOptions rules;
  rules.optTrumpSevenExchange = args.OnOff("seven-exchange", true);
  rules.optBellaFirstHandOnly = args.OnOff("bella-first", false);
  rules.optMustOvertrump = args.OnOff("overtrump", true);
  rules.optFreza = args.OnOff("freza", true);
  for (const std::string& name :
       args.Unknown({"player", "seed", "seven-exchange", "bella-first", "overtrump", "freza"})) {
    std::cerr << "klondar-tool: unknown option --" << name << "\n";
    return 2;
  }
  if (!args.ok()) {
    std::cerr << "klondar-tool: " << args.error() << "\n";
    return 2;
  }
  // The whole file is read in binary mode, so its bytes reach the parser unchanged.
  std::ifstream file(argv[2], std::ios::binary);
  if (!file) {
    std::cerr << "klondar-tool: cannot read " << argv[2] << "\n";
    return 2;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string error;
  const std::optional<RecordedDeal> deal = ParseRecordedDeal(text.str(), error);
  if (!deal) {
    std::cerr << "klondar-tool: " << error << "\n";
    return 2;
  }
  const DealReview review =
      ReviewDeal(*deal, static_cast<int>(player), rules, seed, CountedExpertSettings());
  if (!review.error.empty()) {
    std::cerr << "klondar-tool: " << review.error << "\n";
    return 2;
  }
  std::cout << "review of " << deal->names[player] << "\n";
  for (const ReviewedCard& card : review.cards) {
    std::cout << "trick " << card.trick << " played " << ToAscii(card.played) << " expert "
              << ToAscii(card.expert) << " lost " << card.lost << "\n"
              << "  solve " << SolveArguments(card.position) << "\n";
  }
  std::cout << "total lost " << review.totalLost << "\n";
  return 0;
}

}  // namespace klondar
