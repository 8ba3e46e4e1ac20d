// The results store: tables of entries by number (the cycle totals of the game's players,
// of its other platform and of rated accounts, and the chat as table 100). Each entry is a
// score with the player's nick, country, city and four more values; lists are the ten best
// scores of a table, which for the chat are its ten newest messages.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QSqlDatabase>

#include "form_body.h"

namespace klondar::server {

inline constexpr int kChatTable = 100;

class ResultsStore {
 public:
  explicit ResultsStore(QSqlDatabase db) : db_(std::move(db)) {}

  // sender: the poster's address, for the chat's rate limit.
  QByteArray Handle(const FormBody& form, const QHostAddress& sender);

 private:
  QByteArray List(int gid, const QString& nick, const QString& city, bool own);
  QByteArray Count(int gid);
  QByteArray Write(int gid, const FormBody& form, const QHostAddress& sender);

  QSqlDatabase db_;
  QHash<QString, qint64> lastPost_;  // the chat's posters by address: when they last posted
};

}  // namespace klondar::server
