// The club's web service over HTTP: the account, statistics, results and tournament
// endpoints, the configuration and news pages, the outside address and the files offered for
// download. One line per request is logged to standard error.
#pragma once

#include <QHttpServer>
#include <QObject>
#include <memory>

#include "accounts.h"
#include "club_database.h"
#include "game_stats.h"
#include "photos.h"
#include "relay_table.h"
#include "results_store.h"
#include "server_options.h"
#include "tournament_lobby.h"
#include "world_stats.h"

namespace klondar::server {

class WebService {
 public:
  // relays: the tournament's tables, whose seats and reports the lobby follows.
  WebService(const ServerOptions& options, ClubDatabase& database,
             const std::vector<RelayTable*>& relays);

  // The port served, or 0 with the reason.
  quint16 Listen(QString* why);

 private:
  void Route();
  QHttpServerResponse Page(const QString& fileName, const QByteArray& type) const;

  ServerOptions options_;
  QHttpServer http_;
  WorldStats stats_;
  Accounts accounts_;
  GameStats gameStats_;
  Photos photos_;
  ResultsStore results_;
  TournamentLobby tournament_;
};

}  // namespace klondar::server
