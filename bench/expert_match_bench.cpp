// A duplicate match of the expert computer against the standard one: every deal is played
// twice from the same shuffle, the expert on seat 1 and then on seat 2, so that the cards
// each level holds even out. Prints the mean deal points of each level with a 95%
// confidence interval over the deal pairs, the expert's lead, how often each level's
// contracts succeed, and each level's decision times (median and slowest, bids and cards
// alike). A decision's time is the CPU time of its thread, the time it takes with one core
// to itself whatever else the machine runs; the slowest wall time is printed beside it.
//
//   expert_match_bench [--deals N] [--seed S] [--play-ms T] [--bid-ms T]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/self_play.h"
#include "engine/engine.h"
#include "opponent/computer_opponent.h"
#include "opponent/expert_opponent.h"

namespace {

using namespace klondar;
using Clock = std::chrono::steady_clock;

// Returns the CPU time this thread has used so far, in milliseconds. Only the difference of two
// readings on the same thread means anything. For example, tv_sec 2 and tv_nsec 500000 give
// 2000.5.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Every TimedOpponent of one level appends to the same object, so it collects that level's
// decisions across all deals and both seatings.
struct DecisionTimes {
  std::vector<double> cpu;
  // A running maximum over single decisions, not a list.
  double slowestWall = 0;
};

// Every decision of the wrapped computer, timed.
class TimedOpponent : public Opponent {
 public:
  // Runs one decision inline, notes its thread CPU time and its wall time, and passes the result
  // back unchanged, so the wrapped computer's choices are not altered by the timing.
  template <typename F>
  auto Timed(F decide) -> decltype(decide()) {
    const auto start = Clock::now();
    const double cpuStart = ThreadMilliseconds();
    auto result = decide();
    times_.cpu.push_back(ThreadMilliseconds() - cpuStart);
    times_.slowestWall =
        std::max(times_.slowestWall,
                 std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return result;
  }

  // The times are held by reference. The owning Level lives for the whole match in main, while
  // each game and its opponents end within one seating.
  TimedOpponent(std::unique_ptr<Opponent> inner, DecisionTimes& times)
      : inner_(std::move(inner)), times_(times) {}

  // Only the four decisions are timed; the Reset and Note calls below only pass knowledge on, and
  // they are forwarded untimed.
  bool AcceptProposedTrump(const GameState& s) override {
    return Timed([&] { return inner_->AcceptProposedTrump(s); });
  }
  char ChooseTrumpSuit(const GameState& s) override {
    return Timed([&] { return inner_->ChooseTrumpSuit(s); });
  }
  bool WantsSevenExchange(const GameState& s) override {
    return Timed([&] { return inner_->WantsSevenExchange(s); });
  }
  int ChooseCard(const GameState& s, TableView& view) override {
    return Timed([&] { return inner_->ChooseCard(s, view); });
  }
  void ResetKnowledge() override { inner_->ResetKnowledge(); }
  void NoteExchange(int player, CardCode card) override { inner_->NoteExchange(player, card); }
  void NoteShownCards(const GameState& s, int winner) override {
    inner_->NoteShownCards(s, winner);
  }
  void NoteVisibleCards(const GameState& s) override { inner_->NoteVisibleCards(s); }
  void NoteCardPlayed(const GameState& s, int player) override {
    inner_->NoteCardPlayed(s, player);
  }

 private:
  std::unique_ptr<Opponent> inner_;
  DecisionTimes& times_;
};

// Listens for the deal's score, so main learns who took the contract and whether it failed. With
// dealLimit 1, the values left belong to that one deal.
struct Contracts : GameEvents {
  // Stays 0 when no deal was scored, and main then counts no contract for either level.
  int taker = 0;
  bool failed = false;
  void DealScored(const DealScore& score) override {
    taker = score.taker;
    failed = score.contractFailed;
  }
};

struct Level {
  const char* name;
  std::vector<double> perDeal;  // mean points per deal of each pair
  DecisionTimes times;
  // Contracts this level took, and of those the ones that did not fail; the printed rate is made
  // over contracts.
  int contracts = 0;
  int made = 0;
};

// The 95% interval runs from mean minus half to mean plus half.
struct Interval {
  double mean;
  double half;
};

// Uses the normal approximation: half is 1.96 times the sample standard deviation (n − 1 divisor)
// over √n. For example, the values 2, 4, 6 give mean 4, squares 8, sd 2, half ≈ 2.26. A single
// value gets sd 0.
Interval MeanInterval(const std::vector<double>& values) {
  const double n = static_cast<double>(values.size());
  double sum = 0;
  for (const double v : values) sum += v;
  const double mean = sum / n;
  double squares = 0;
  for (const double v : values) squares += (v - mean) * (v - mean);
  const double sd = n > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
  return {mean, 1.96 * sd / std::sqrt(n)};
}

// Takes the values by value, so sorting leaves the caller's times in order of play. Index
// floor(p·(size−1)) means 0.5 of four values picks index 1, and 1.0 picks the slowest. Empty gives
// 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// The first match wins, and its following argument is parsed in base 10. A name given last with no
// value, or not given at all, yields the fallback; a non-number parses as 0.
long Option(int argc, char** argv, const char* name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::strtol(argv[i + 1], nullptr, 10);
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const long deals = Option(argc, argv, "--deals", 5000);
  const long seed = Option(argc, argv, "--seed", 1);
  ExpertSettings settings;
  settings.play.time = std::chrono::milliseconds(Option(argc, argv, "--play-ms", 30));
  settings.bidding.time = std::chrono::milliseconds(Option(argc, argv, "--bid-ms", 120));
  // MeanInterval needs at least two deal pairs for a standard deviation. Exit code 2 keeps this
  // usage error apart from a failed game's 1.
  if (deals < 2) {
    std::fprintf(stderr, "expert_match_bench: --deals must be at least 2\n");
    return 2;
  }

  Level expert{"Expert", {}, {}, 0, 0};
  Level standard{"Standard", {}, {}, 0, 0};
  // Each deal's expert points minus standard points, both averaged over the two seatings; its mean
  // is the expert's lead.
  std::vector<double> lead;
  const auto started = Clock::now();
  for (long d = 0; d < deals; ++d) {
    // Indexed by expertSeat − 1: entry 0 is from the seating with the expert on seat 1, entry 1
    // from the seating with it on seat 2.
    std::array<double, 2> expertPoints{};
    std::array<double, 2> standardPoints{};
    for (int expertSeat = 1; expertSeat <= 2; ++expertSeat) {
      SelfPlayConfig config;
      // Both seatings of deal d use seed + d, so they shuffle the same cards and only the levels'
      // seats differ.
      config.seed = static_cast<std::uint64_t>(seed + d);
      // One deal per game, so the report's points and the Contracts listener describe exactly that
      // deal.
      config.dealLimit = 1;
      // Called per seat as the game builds its players; any seat but expertSeat gets the standard
      // computer. Both levels are captured by reference, so their times collect here.
      config.players = [&](RandomSource& random, int seat) -> std::unique_ptr<Opponent> {
        if (seat == expertSeat) {
          return std::make_unique<TimedOpponent>(std::make_unique<ExpertOpponent>(random, settings),
                                                 expert.times);
        }
        return std::make_unique<TimedOpponent>(std::make_unique<ComputerOpponent>(random),
                                               standard.times);
      };
      SelfPlayGame game(config, nullptr);
      Contracts contracts;
      // Registered before Play, so the deal's DealScored is seen.
      game.TableEngine().AddEvents(contracts);
      const GameReport report = game.Play();
      // Any reported failure ends the whole run with code 1, after printing the first one.
      if (!report.failures.empty()) {
        std::fprintf(stderr, "FAILURE %s\n", report.failures.front().c_str());
        return 1;
      }
      // With seats 1 and 2, the expert on seat 2 puts the standard computer on seat 1.
      const int standardSeat = 3 - expertSeat;
      // Index 0 is a filler, so a seat number indexes its own points.
      const std::array<std::int32_t, 3> points{0, report.points1, report.points2};
      expertPoints[expertSeat - 1] = points[expertSeat];
      standardPoints[expertSeat - 1] = points[standardSeat];
      // The contract is credited to whichever level sits at the taker's seat in this seating.
      if (contracts.taker != 0) {
        Level& taker = contracts.taker == expertSeat ? expert : standard;
        ++taker.contracts;
        if (!contracts.failed) ++taker.made;
      }
    }
    // Averaging the two seatings evens out the cards: the expert scoring 60 on seat 1 and 20 on
    // seat 2 records 40 for the deal.
    const double e = (expertPoints[0] + expertPoints[1]) / 2;
    const double s = (standardPoints[0] + standardPoints[1]) / 2;
    expert.perDeal.push_back(e);
    standard.perDeal.push_back(s);
    lead.push_back(e - s);
    // Every 250 deals a running lead goes to stderr, leaving stdout for the final table.
    if ((d + 1) % 250 == 0) {
      const Interval l = MeanInterval(lead);
      std::fprintf(stderr, "%ld deals, expert lead %.2f +- %.2f\n", d + 1, l.mean, l.half);
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();

  std::printf(
      "duplicate match: %ld deals, each played twice with the seats swapped (seeds %ld..%ld)\n",
      deals, seed, seed + deals - 1);
  std::printf("expert budget: %lld ms a card, %lld ms a bid\n",
              static_cast<long long>(settings.play.time.count() / 1000),
              static_cast<long long>(settings.bidding.time.count() / 1000));
  std::printf("%-9s %22s %18s %28s %10s\n", "level", "points per deal (95%)", "contracts made",
              "decision CPU ms median/max", "wall max");
  // A level with no contracts prints 0% instead of dividing by zero.
  for (const Level* level : {&expert, &standard}) {
    const Interval m = MeanInterval(level->perDeal);
    std::printf("%-9s %12.2f +- %6.2f %8d/%-5d %3.0f%% %16.2f / %-9.1f %10.1f\n", level->name,
                m.mean, m.half, level->made, level->contracts,
                level->contracts ? 100.0 * level->made / level->contracts : 0.0,
                Percentile(level->times.cpu, 0.5), Percentile(level->times.cpu, 1.0),
                level->times.slowestWall);
  }
  // Taken over the per-deal differences, so each deal's pairing is kept, rather than over the two
  // levels' separate intervals.
  const Interval l = MeanInterval(lead);
  std::printf("expert lead per deal: %.2f +- %.2f (95%%: %.2f .. %.2f)\n", l.mean, l.half,
              l.mean - l.half, l.mean + l.half);
  std::printf("seconds %.0f\n", seconds);
  return 0;
}
