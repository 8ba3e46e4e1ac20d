// Handler calls queued for the event loop, in order: a connection calls its owner's handlers
// from here, never from inside a socket's own signal (a handler may run a nested event loop,
// and a socket must not be deleted under its own signal).
#pragma once

#include <QObject>
#include <deque>
#include <functional>

namespace klondar::duel {

class PostedCalls : public QObject {
 public:
  void Post(std::function<void()> call) {
    calls_.push_back(std::move(call));
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { Run(); }, Qt::QueuedConnection);
  }
  // Nothing queued runs any more, nor anything posted later: the owner is done with them.
  void Silence() {
    silenced_ = true;
    calls_.clear();
  }

 private:
  void Run() {
    scheduled_ = false;
    // A call may silence the rest.
    while (!calls_.empty() && !silenced_) {
      const std::function<void()> call = std::move(calls_.front());
      calls_.pop_front();
      call();
    }
  }

  std::deque<std::function<void()>> calls_;
  bool scheduled_ = false;
  bool silenced_ = false;
};

}  // namespace klondar::duel
