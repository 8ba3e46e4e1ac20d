// The online tournament's records: each member's score (the sum of the differences of the
// games played), games and rating (Elo, from 1500), the ten best by each, and a value's
// place. Games enter only as the relay saw them reported.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace klondar::server {

inline constexpr qint64 kFirstTourRating = 1500;

struct TourRecord {
  qint64 score = 0;
  qint64 kon = 0;
  qint64 rating = kFirstTourRating;
};

enum class TourOrder { kScore, kRating, kGames };

class TournamentRecords {
 public:
  explicit TournamentRecords(QSqlDatabase db) : db_(std::move(db)) {}

  // A member's record, the first one for a member who has not played; nothing when the
  // nick is no member's or the store failed.
  std::optional<TourRecord> Read(const QString& nick);
  // One game between two members: first's difference is the game's result for it, the
  // second's its negation. Both records change in one transaction.
  bool RecordGame(const QString& first, const QString& second, qint64 difference);
  // "$" place nick city country sex value "*" for the ten best members who have played.
  std::optional<QByteArray> TopTen(TourOrder order);
  // 1 + the number of players with a greater value.
  std::optional<qint64> Place(TourOrder order, qint64 value);

 private:
  QSqlDatabase db_;
};

// The rating change of a game for a player of rating `own` against `other`, Elo with K 32;
// won: 1, drawn: 0.5, lost: 0.
qint64 RatingChange(qint64 own, qint64 other, double won);

}  // namespace klondar::server
