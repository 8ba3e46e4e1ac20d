// The duel's TCP connection: the server listens and serves the first client that greets it
// properly, the client connects and greets. Event driven on the caller's thread; what
// arrives is taken apart into messages by the connection's inbox, since TCP may cut a
// message or glue several into one read. The handlers are called from the event loop in
// order of arrival, never from inside a socket's own signal: a handler may run a nested
// event loop, and a socket must not be deleted under its own signal.
#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "duel/game_message.h"
#include "duel/posted_calls.h"
#include "duel/read_split.h"

class QTcpServer;
class QTcpSocket;

namespace klondar::duel {

class DuelConnection : public QObject {
  Q_OBJECT

 public:
  struct Handlers {
    // The handshake is done; the peer's name as it gave it.
    std::function<void(const QString& name)> peerJoined;
    // One message after the handshake, in order of arrival.
    std::function<void(const Incoming& message)> received;
    // The peer closed the connection after the handshake.
    std::function<void()> peerLeft;
    // The client could not connect or lost the connection before the handshake.
    std::function<void(const QString& why)> failed;
  };

  // localName is the name sent in the handshake (UTF-8, cut to its 20-character field).
  DuelConnection(Side side, std::string localName, Handlers handlers, QObject* parent = nullptr);
  ~DuelConnection() override;

  Side side() const { return side_; }
  // Server: listens on every address; port 0 takes a free one. False with the reason
  // when the port cannot be had.
  bool Listen(quint16 port, QString* why);
  quint16 ListeningPort() const;
  // Client: connects; the greeting goes out when the connection is made.
  void Connect(const QString& host, quint16 port);
  // The handshake is done and the peer is still there.
  bool Joined() const { return joined_; }
  // Wire bytes to the peer; nothing before the handshake or after the end.
  void Send(const std::string& bytes);
  // Ends the duel on this side; no handler is called after it.
  void Close();

 private:
  // A connection that has not yet greeted: a server may hold several, since a stranger
  // must not keep the player out.
  struct Candidate {
    QTcpSocket* socket;
    DuelInbox inbox;
  };

  void Accept();
  void Watch(QTcpSocket* socket);
  void ReadFrom(QTcpSocket* socket);
  void Greeted(QTcpSocket* socket, DuelInbox inbox, const std::string& name);
  void Deliver(const std::vector<Incoming>& messages);
  void Gone(QTcpSocket* socket);
  void Drop(QTcpSocket* socket);

  Side side_;
  std::string localName_;
  Handlers handlers_;
  QTcpServer* server_ = nullptr;
  std::vector<Candidate> candidates_;
  QTcpSocket* peer_ = nullptr;  // the greeted peer
  DuelInbox inbox_;
  bool joined_ = false;
  bool closed_ = false;  // the connection has ended; sockets are not read any more
  PostedCalls posted_;   // the handlers' calls; silenced when the owner closes it
};

}  // namespace klondar::duel
