// The position of klondar-tool solve and decide on any command line, one word a line of the
// input: a position the reader accepts is one that can occur in a deal, so the search gives
// the mover a card to play. Positions of up to five cards are searched, to keep runs fast;
// the counts the reader checks do not depend on the size.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/recording_table_view.h"
#include "fuzz_check.h"
#include "opponent/card_sampling.h"
#include "opponent/deal_solver.h"
#include "tool_position.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klondar;
  using fuzz::Require;
  std::vector<std::string> words;
  std::string_view rest = fuzz::AsText(data, size);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    words.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  ToolArguments args(static_cast<int>(argv.size()), argv.data(), 0, {"overtrump", "bella-first"});
  const bool known = args.Has("other");
  const ToolPosition position = ReadToolPosition(args, known);
  if (!args.ok() || !position.error.empty()) return 0;

  const GameState& s = position.state;
  const int cards = s.handCount[1];
  Require(cards >= 1 && cards <= 9, "the mover holds 1 to 9 cards");
  Require(s.trickNumber == 10 - cards, "the trick agrees with the cards");
  Require(s.handCount[2] == cards - (s.trickPos == 2 ? 1 : 0), "player 2 holds its share");
  if (cards > 5) return 0;
  if (known) {
    const SlotValues values = SolvePosition(KnownPosition(s));
    bool any = false;
    for (int slot = 1; slot <= 9; ++slot) any = any || values[slot] != kNotEvaluated;
    Require(any, "a known position has a card to play");
  } else if (cards >= 2) {
    RandomSource random(1);
    RecordingTableView view(s);
    DealSolver solver;
    const SamplingDecision decision =
        DecideBySampling(s, position.knowledge, random, view,
                         [&solver](const SolverPosition& p) { return solver.Solve(p); });
    Require(decision.slot >= 1 && decision.slot <= 9 && decision.valid[decision.slot],
            "a sampled decision chooses a card");
  }
  return 0;
}
