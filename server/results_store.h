// The results store: tables of entries by number (the cycle totals of the game's players,
// of its other platform and of rated accounts, and the chat as table 100). Each entry is a
// score with the player's nick, country, city and four more values; lists are the ten best
// scores of a table, which for the chat are its ten newest messages.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QSqlDatabase>

#include "accounts.h"
#include "form_body.h"

namespace klondar::server {

inline constexpr int kChatTable = 100;
// Tables above this one hold rated accounts' cycles (the game's code + 300).
inline constexpr int kAccountTables = 300;

class ResultsStore {
 public:
  // chatPauseMs: the least time between two chat posts from one address.
  ResultsStore(QSqlDatabase db, Accounts& accounts, int chatPauseMs)
      : db_(std::move(db)), accounts_(accounts), chatPauseMs_(chatPauseMs) {}

  // sender: the poster's address, for the chat's rate limit.
  QByteArray Handle(const FormBody& form, const QHostAddress& sender);

 private:
  QByteArray List(int gid, const QString& nick, const QString& city, bool own);
  QByteArray Count(int gid);
  QByteArray Write(int gid, const FormBody& form, const QHostAddress& sender);
  // A rated account's cycle enters its table once, with its password, and not above the
  // best cycle the account has closed.
  bool ClaimCycle(const FormBody& form, qint64 score);
  bool Award(const QString& nick, qint64 place);

  QSqlDatabase db_;
  Accounts& accounts_;
  int chatPauseMs_;
  QHash<QString, qint64> lastPost_;  // the chat's posters by address: when they last posted
};

}  // namespace klondar::server
