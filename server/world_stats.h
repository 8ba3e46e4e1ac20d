// The statistics endpoint: the world counters of a game (starts, likes, games played).
// The operation is told by the fields of the body: "R1=" counts a finished game, "stat3="
// a like, "stat1=" a start, and "gid=" alone reads the counters.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>

#include "form_body.h"

namespace klondar::server {

class WorldStats {
 public:
  explicit WorldStats(QSqlDatabase db) : db_(std::move(db)) {}

  // The reply body, in the game's conventions: "$" + the record or "$ok"; "no" for a
  // request that is refused, "error" when the store failed.
  QByteArray Handle(const FormBody& form);

 private:
  QByteArray Read(int gid);
  QByteArray CountStart(int gid, const FormBody& form);
  QByteArray CountLike(int gid, const FormBody& form);
  QByteArray CountGame(int gid, const FormBody& form);
  // Makes the game's row when it is the first request for that game.
  bool EnsureRow(int gid);
  QByteArray Add(int gid, const QString& assignments, const QVariantList& values);

  QSqlDatabase db_;
};

}  // namespace klondar::server
