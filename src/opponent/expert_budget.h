// How much work the expert spends on a decision: a time budget bounded by sample counts.
#pragma once

#include <chrono>

namespace klondar {

struct ExpertBudget {
  int minSamples = 1;
  int maxSamples = 1;
  // Zero: the sample count alone bounds the work, and a seed gives the same decision.
  std::chrono::microseconds time{0};
};

struct ExpertSettings {
  ExpertBudget play{24, 600, std::chrono::milliseconds(30)};
  ExpertBudget bidding{8, 400, std::chrono::milliseconds(120)};
};

// The same work bounded by sample counts only, for decisions that must repeat.
inline ExpertSettings CountedExpertSettings() {
  ExpertSettings settings;
  settings.play = {60, 60, std::chrono::microseconds(0)};
  settings.bidding = {40, 40, std::chrono::microseconds(0)};
  return settings;
}

// Counts samples against the budget.
class BudgetClock {
 public:
  explicit BudgetClock(const ExpertBudget& budget)
      : budget_(budget), start_(std::chrono::steady_clock::now()) {}
  // Whether another sample may be taken after `done` samples. The minimum count gives way
  // at three times the budget: a machine busy with other work must not stretch a decision
  // without bound.
  bool More(int done) const {
    if (done >= budget_.maxSamples) return false;
    if (budget_.time.count() == 0) return done < budget_.maxSamples;
    const auto spent = std::chrono::steady_clock::now() - start_;
    if (done < budget_.minSamples) return done == 0 || spent < 3 * budget_.time;
    return spent < budget_.time;
  }

 private:
  ExpertBudget budget_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace klondar
