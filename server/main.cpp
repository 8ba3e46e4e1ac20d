// klondar-server: the club's web service (and, on the relay ports, the tournament relay)
// on one event loop.
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

#include "club_database.h"
#include "relay_table.h"
#include "server_options.h"
#include "web_service.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("klondar-server");
  using namespace klondar::server;
  const ParsedOptions parsed =
      ParseServerOptions(QCoreApplication::arguments(),
                         QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
  if (!parsed.options) {
    std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", qPrintable(parsed.message));
    return parsed.exitCode;
  }
  const ServerOptions& options = *parsed.options;
  QString why;
  const std::unique_ptr<ClubDatabase> database =
      ClubDatabase::Open(options.dataFolder, options.databaseUrl, &why);
  if (!database) {
    std::fprintf(stderr, "klondar-server: %s\n", qPrintable(why));
    return 1;
  }
  // The relay's tables, one port each above the base.
  const auto log = [](const QString& line) {
    std::fprintf(stderr, "relay: %s\n", qPrintable(line));
  };
  std::vector<RelayTable*> relays;
  for (int table = 1; table <= options.relayTables; ++table) {
    auto* relay = new RelayTable(table, klondar::RandomSource::FromDevice(), log, &app);
    if (!relay->Listen(options.listen, static_cast<quint16>(options.relayPort + table), &why)) {
      std::fprintf(stderr, "klondar-server: %s\n", qPrintable(why));
      return 1;
    }
    relays.push_back(relay);
  }
  WebService web(options, *database, relays);
  const quint16 port = web.Listen(&why);
  if (port == 0) {
    std::fprintf(stderr, "klondar-server: %s\n", qPrintable(why));
    return 1;
  }
  // Tests and scripts read the port from here when they asked for any free one.
  std::fprintf(stderr,
               "klondar-server: http on %s:%u, relay tables on ports %u to %u, data in %s, %s\n",
               qPrintable(options.listen.toString()), port, options.relayPort + 1,
               options.relayPort + options.relayTables, qPrintable(options.dataFolder),
               database->Postgres() ? "PostgreSQL" : "SQLite");
  std::fflush(stderr);
  return QCoreApplication::exec();
}
