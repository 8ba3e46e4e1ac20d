// An account's rated games on the account endpoint (fields prefixed "crdkl2", the game's
// statistics table): reading and saving the counters, the place of a rating, and the ten
// best rated members. The game computes the new values itself; the store takes only what
// a rated game's start or end can produce: a start counts one more game as lost by 500, an
// end replaces that 500 by the game's result, once, and moves the cycle on by one game.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>

#include "accounts.h"
#include "form_body.h"

namespace klondar::server {

class GameStats {
 public:
  GameStats(QSqlDatabase db, Accounts& accounts) : db_(std::move(db)), accounts_(accounts) {}

  // Whether the body is one of these operations.
  static bool Handles(const FormBody& form);
  QByteArray Handle(const FormBody& form);

 private:
  struct Stats {
    qint64 kon = 0, best = 0, sessions = 0, konl = 0, score = 0, r1 = 0;
    double rating = 0;
    QString r2 = "#";
    bool open = false;
    bool cyclePending = false;  // a closed cycle not yet entered in its results table
  };
  std::optional<Stats> Load(const QString& key);
  QByteArray Read(const FormBody& form);
  QByteArray Save(const FormBody& form);
  QByteArray Place(const FormBody& form);
  QByteArray TopTen();

  QSqlDatabase db_;
  Accounts& accounts_;
};

}  // namespace klondar::server
