#include "input_door.h"

#include <utility>

namespace klondar {

bool InputDoor::Enter(InputKind kind, Step step) {
  if (running_) {
    if (!Waits(kind)) return false;
    waiting_.push_back(std::move(step));
    return true;
  }
  Run(step);
  // A waiting input is a step of its own: what arrives while it runs follows the same rules.
  while (!running_ && !waiting_.empty()) {
    Step next = std::move(waiting_.front());
    waiting_.pop_front();
    Run(next);
  }
  return true;
}

void InputDoor::Run(const Step& step) {
  running_ = true;
  step();
  running_ = false;
}

}  // namespace klondar
