// A seat's connection to a table of the tournament relay: announces the seat when it is
// made, frames what it sends, and cuts what arrives into blocks. Event driven on the
// caller's thread; like the duel's connection it calls its handlers from the event loop in
// order of arrival, never from inside a socket's signal.
#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "duel/posted_calls.h"
#include "duel/relay_block.h"

class QTcpSocket;

namespace klondar::duel {

class RelayConnection : public QObject {
  Q_OBJECT

 public:
  struct Handlers {
    // The connection is made and the seat announced.
    std::function<void()> announced;
    // One block, in order of arrival.
    std::function<void(const RelayIncoming& block)> received;
    // The relay closed the connection, or it broke, after it was made.
    std::function<void()> lost;
    // The connection could not be made.
    std::function<void(const QString& why)> failed;
  };

  RelayConnection(int seat, Handlers handlers, QObject* parent = nullptr);
  ~RelayConnection() override;

  int Seat() const { return seat_; }
  void Connect(const QString& host, quint16 port);
  bool Announced() const { return announced_; }
  // A message of at most 19 characters, framed with the seat; nothing once closed.
  void Send(std::string_view message);
  // Bytes already framed (the game's messages come framed from the relay link).
  void SendFramed(const std::string& bytes);
  // Ends the connection; what was sent still goes out, and no handler is called after it.
  void Close();

 private:
  void Read();
  void Gone();

  int seat_;
  Handlers handlers_;
  QTcpSocket* socket_ = nullptr;
  std::string pending_;
  bool announced_ = false;
  bool closed_ = false;
  PostedCalls posted_;
};

}  // namespace klondar::duel
