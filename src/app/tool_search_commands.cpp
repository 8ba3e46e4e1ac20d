/*
 * Runs solve and decide over a position from ReadToolPosition. solve values every card of player 1
 * with player 2's hand known. decide samples player 2's unknown hand and lets one DealSolver score
 * each sample. Both refuse with status 2 on an unknown option, a bad value or a position error,
 * and print one line for each hand slot.
 */
#include "tool_search_commands.h"

#include <iostream>
#include <set>
#include <string>

#include "engine/recording_table_view.h"
#include "opponent/card_sampling.h"
#include "opponent/deal_solver.h"
#include "tool_position.h"

namespace klondar {

namespace {

// These options are shared by both commands, and each command adds its own to a copy.
const std::set<std::string> kPositionOptions = {"trump", "mover", "table",     "points",
                                                "taker", "trick", "overtrump", "bella-first"};
// These options take no value. "exact" is listed for both commands, but only solve allows it, so
// --exact given to decide counts as unknown.
const std::set<std::string> kSwitches = {"overtrump", "bella-first", "exact"};

// The checks run in a fixed order: unknown options, then errors from reading values, then errors
// from building the position. Only the first problem found is printed.
bool Refuse(ToolArguments& args, const ToolPosition& position,
            const std::set<std::string>& allowed) {
  for (const std::string& name : args.Unknown(allowed)) {
    std::cerr << "klondar-tool: unknown option --" << name << "\n";
    return true;
  }
  if (!args.ok()) {
    std::cerr << "klondar-tool: " << args.error() << "\n";
    return true;
  }
  if (!position.error.empty()) {
    std::cerr << "klondar-tool: " << position.error << "\n";
    return true;
  }
  return false;
}

}  // namespace

int SolveCommand(int argc, char** argv) {
  ToolArguments args(argc, argv, 2, kSwitches);
  const ToolPosition position = ReadToolPosition(args, true);
  std::set<std::string> allowed = kPositionOptions;
  allowed.insert({"other", "exact"});
  if (Refuse(args, position, allowed)) return 2;
  const GameState& s = position.state;
  SolverPosition known = KnownPosition(s);
  // Without the early-trick move filters: every card's value, exactly.
  if (args.Has("exact")) known.pruning = false;
  const SlotValues values = SolvePosition(known);
  // All nine slots are printed, including the empty ones after the mover's cards.
  for (int slot = 1; slot <= 9; ++slot) {
    std::cout << "slot " << slot << " " << ToAscii(s.hand[1][slot]) << " " << values[slot] << "\n";
  }
  return 0;
}

int DecideCommand(int argc, char** argv) {
  ToolArguments args(argc, argv, 2, kSwitches);
  // The seed is read before the position, so a bad seed is caught by the same argument check as
  // the other options.
  const std::uint64_t seed = args.Seed("seed", 1);
  const ToolPosition position = ReadToolPosition(args, false);
  std::set<std::string> allowed = kPositionOptions;
  allowed.insert({"count", "ruled-out", "known", "seed"});
  if (Refuse(args, position, allowed)) return 2;
  const GameState& s = position.state;
  RandomSource random(seed);
  RecordingTableView view(s);
  DealSolver solver;
  // The lambda captures the solver by reference, so one solver serves every sample.
  const SamplingDecision decision =
      DecideBySampling(s, position.knowledge, random, view,
                       [&solver](const SolverPosition& p) { return solver.Solve(p); });
  std::cout << "chosen " << decision.slot << " " << ToAscii(s.hand[1][decision.slot]) << "\n";
  for (int slot = 1; slot <= 9; ++slot) {
    // A slot with no valid total, such as an empty slot, prints "-" instead of a number.
    std::cout << "slot " << slot << " " << ToAscii(s.hand[1][slot]) << " "
              << (decision.valid[slot] ? std::to_string(decision.totals[slot]) : "-") << "\n";
  }
  return 0;
}

}  // namespace klondar
