// The one door through which every input reaches the engine. One step runs at a time, to
// its end, flights, sounds and pauses included. What arrives while a step runs follows the
// rule of its kind:
//   - a click, a key or an action button is dropped: it was aimed at what the screen showed
//     when it was made, and the step is changing that;
//   - a timer tick is dropped too: the timer ticks again, so ticks coalesce;
//   - a peer message or a close request waits, and runs after the step in order of arrival.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace klondar {

enum class InputKind { kClick, kKey, kButton, kTick, kPeerMessage, kCloseRequest };

class InputDoor {
 public:
  using Step = std::function<void()>;

  // Runs the step now when none runs, then whatever waited for it. Returns false when the
  // input was dropped.
  bool Enter(InputKind kind, Step step);
  bool StepRunning() const { return running_; }
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  static bool Waits(InputKind kind) {
    return kind == InputKind::kPeerMessage || kind == InputKind::kCloseRequest;
  }
  void Run(const Step& step);

  bool running_ = false;
  std::deque<Step> waiting_;
};

}  // namespace klondar
