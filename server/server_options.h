// What klondar-server is told at start: the command line, over a configuration file of
// "name = value" lines with the same names (the command line wins).
#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

namespace klondar::server {

inline constexpr quint16 kDefaultHttpPort = 25680;
inline constexpr quint16 kDefaultRelayPort = 25700;

struct ServerOptions {
  QHostAddress listen = QHostAddress::LocalHost;
  quint16 httpPort = kDefaultHttpPort;    // 0: any free port, told on standard error
  quint16 relayPort = kDefaultRelayPort;  // table N listens on relayPort + N
  // The lobby has ten; more serve only load tests, which sit down at the relay directly.
  int relayTables = 10;
  QString dataFolder;   // created on first start
  QString databaseUrl;  // empty: SQLite in the data folder
  // The configuration page's switches: the chat and the World Top Ten paused.
  bool chatPaused = false;
  bool topTenPaused = false;
  // A request not finished in this time (or a connection idle as long) is closed.
  int requestTimeoutMs = 10000;
  // The least time between two chat posts from one address: one message per poster in this
  // time keeps the board readable.
  int chatPauseMs = 3000;
};

struct ParsedOptions {
  std::optional<ServerOptions> options;  // nothing: exit with `exitCode`
  QString message;                       // help, version or the reason of a refusal
  int exitCode = 0;
};

// arguments[0] is the program's name. defaultData is the data folder when none is given.
ParsedOptions ParseServerOptions(const QStringList& arguments, const QString& defaultData);

}  // namespace klondar::server
