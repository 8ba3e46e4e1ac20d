#include "club_database.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QVariant>

namespace klondar::server {

namespace {

// Migration N brings the schema from version N - 1 to N. Only ever append.
const char* const kMigrations[][3] = {
    // 1: the world statistics of each game, one row per game code.
    {"CREATE TABLE world_stats ("
     " gid INTEGER PRIMARY KEY,"
     " starts BIGINT NOT NULL DEFAULT 0, unique_starts BIGINT NOT NULL DEFAULT 0,"
     " likes BIGINT NOT NULL DEFAULT 0, last_liker TEXT NOT NULL DEFAULT '',"
     " x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0,"
     " x3 BIGINT NOT NULL DEFAULT 0, x4 BIGINT NOT NULL DEFAULT 0,"
     " x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,"
     " x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0,"
     " x9 BIGINT NOT NULL DEFAULT 0, x10 BIGINT NOT NULL DEFAULT 0,"
     " x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0,"
     " y BIGINT NOT NULL DEFAULT 0, z TEXT NOT NULL DEFAULT '')",
     nullptr},
    // 2: the club's accounts with their contact details; nicks are unique whatever their
    // letters' case.
    {"CREATE TABLE accounts ("
     " nick_key TEXT PRIMARY KEY, nick TEXT NOT NULL, pw_hash TEXT NOT NULL,"
     " city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL,"
     " email TEXT NOT NULL, dater TEXT NOT NULL,"
     " r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,"
     " r04 BIGINT NOT NULL, r05 BIGINT NOT NULL, r06 BIGINT NOT NULL,"
     " name1 TEXT NOT NULL DEFAULT '', name2 TEXT NOT NULL DEFAULT '',"
     " about TEXT NOT NULL DEFAULT '', telephone TEXT NOT NULL DEFAULT '',"
     " emailo TEXT NOT NULL DEFAULT '', website TEXT NOT NULL DEFAULT '',"
     " skype TEXT NOT NULL DEFAULT '', info_ok TEXT NOT NULL DEFAULT '',"
     " vk TEXT NOT NULL DEFAULT '', telegram TEXT NOT NULL DEFAULT '',"
     " facebook TEXT NOT NULL DEFAULT '', twitter TEXT NOT NULL DEFAULT '',"
     " instagramm TEXT NOT NULL DEFAULT '', youtube TEXT NOT NULL DEFAULT '')",
     nullptr},
    // 3: an account's rated games: games counted, best cycle, rating, cycles, games of the
    // current cycle and its total, two reserved values, and whether a rated game is open.
    {"CREATE TABLE game_stats ("
     " nick_key TEXT PRIMARY KEY REFERENCES accounts (nick_key),"
     " kon BIGINT NOT NULL DEFAULT 0, best BIGINT NOT NULL DEFAULT 0,"
     " rating DOUBLE PRECISION NOT NULL DEFAULT 0, sessions BIGINT NOT NULL DEFAULT 0,"
     " konl BIGINT NOT NULL DEFAULT 0, score BIGINT NOT NULL DEFAULT 0,"
     " r1 BIGINT NOT NULL DEFAULT 0, r2 TEXT NOT NULL DEFAULT '#',"
     " rated_open INTEGER NOT NULL DEFAULT 0)",
     nullptr},
    // 4: the results tables (cycle totals by table number, and the chat as table 100, whose
    // scores are the messages' numbers, each used once).
    {"CREATE TABLE records ("
     " gid INTEGER NOT NULL, score BIGINT NOT NULL, nick TEXT NOT NULL, country TEXT NOT NULL,"
     " city TEXT NOT NULL, r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL,"
     " r10 TEXT NOT NULL, written_at BIGINT NOT NULL)",
     "CREATE INDEX records_by_score ON records (gid, score)",
     "CREATE UNIQUE INDEX chat_numbers ON records (score) WHERE gid = 100"},
    // 5: the club currency: an account's balance is its R04; a rated cycle just closed may
    // enter its table once, and the award of the place it reached waits to be credited.
    {"ALTER TABLE game_stats ADD COLUMN cycle_pending INTEGER NOT NULL DEFAULT 0",
     "ALTER TABLE accounts ADD COLUMN vels_due BIGINT NOT NULL DEFAULT 0", nullptr},
    // 6: the online tournament: each member's score (the sum of the games' differences),
    // games and rating.
    {"CREATE TABLE tour_records ("
     " nick_key TEXT PRIMARY KEY REFERENCES accounts (nick_key),"
     " score BIGINT NOT NULL DEFAULT 0, kon BIGINT NOT NULL DEFAULT 0,"
     " rating BIGINT NOT NULL DEFAULT 1500)",
     nullptr, nullptr},
};

bool Exec(QSqlDatabase db, const QString& sql, QString* why) {
  QSqlQuery query(db);
  if (query.exec(sql)) return true;
  *why = query.lastError().text();
  return false;
}

}  // namespace

std::unique_ptr<ClubDatabase> ClubDatabase::Open(const QString& dataFolder, const QString& url,
                                                 QString* why) {
  const QString connection = "club-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
  const bool postgres = !url.isEmpty();
  QSqlDatabase db;
  if (postgres) {
    const QUrl parsed(url);
    if (!parsed.isValid() || (parsed.scheme() != "postgresql" && parsed.scheme() != "postgres")) {
      *why = "not a postgresql:// URL: " + url;
      return nullptr;
    }
    db = QSqlDatabase::addDatabase("QPSQL", connection);
    const QString socketFolder = QUrlQuery(parsed).queryItemValue("host");
    db.setHostName(socketFolder.isEmpty() ? parsed.host() : socketFolder);
    if (parsed.port() > 0) db.setPort(parsed.port());
    db.setUserName(parsed.userName());
    db.setPassword(parsed.password());
    db.setDatabaseName(parsed.path().mid(1));
  } else {
    if (!QDir().mkpath(dataFolder)) {
      *why = "cannot make the data folder " + dataFolder;
      return nullptr;
    }
    db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(QDir(dataFolder).filePath("club.sqlite"));
  }
  std::unique_ptr<ClubDatabase> club(new ClubDatabase(connection, postgres));
  if (!db.open()) {
    *why = "cannot open the database: " + db.lastError().text();
    return nullptr;
  }
  // Readers do not wait for a writer, and a crash loses no committed write.
  if (!postgres &&
      (!Exec(db, "PRAGMA journal_mode=WAL", why) || !Exec(db, "PRAGMA busy_timeout=5000", why))) {
    return nullptr;
  }
  if (!club->Migrate(why)) return nullptr;
  return club;
}

ClubDatabase::~ClubDatabase() {
  { Db().close(); }
  QSqlDatabase::removeDatabase(connection_);
}

int ClubDatabase::SchemaVersion() const {
  QSqlQuery query(Db());
  if (!query.exec("SELECT MAX(version) FROM schema_version") || !query.next()) return 0;
  return query.value(0).toInt();
}

bool ClubDatabase::Migrate(QString* why) {
  QSqlDatabase db = Db();
  // Servers sharing one PostgreSQL may start together: one migrates, the others wait for
  // it and then find the schema current. The lock ends with the session at the latest.
  if (postgres_ && !Exec(db, "SELECT pg_advisory_lock(1263289156)", why)) return false;
  const bool migrated = MigrateLocked(why);
  if (postgres_) {
    QString ignored;
    Exec(db, "SELECT pg_advisory_unlock(1263289156)", &ignored);
  }
  return migrated;
}

bool ClubDatabase::MigrateLocked(QString* why) {
  QSqlDatabase db = Db();
  if (!Exec(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)", why)) {
    return false;
  }
  const int known = static_cast<int>(std::size(kMigrations));
  const int current = SchemaVersion();
  if (current > known) {
    *why =
        QString("the database has schema %1, newer than this server's %2").arg(current).arg(known);
    return false;
  }
  for (int version = current + 1; version <= known; ++version) {
    db.transaction();
    for (const char* statement : kMigrations[version - 1]) {
      if (statement == nullptr) break;
      if (!Exec(db, statement, why)) {
        db.rollback();
        *why = QString("migration %1: %2").arg(version).arg(*why);
        return false;
      }
    }
    QSqlQuery record(db);
    record.prepare("INSERT INTO schema_version (version) VALUES (?)");
    record.addBindValue(version);
    if (!record.exec() || !db.commit()) {
      *why = QString("migration %1: %2").arg(version).arg(record.lastError().text());
      db.rollback();
      return false;
    }
  }
  return true;
}

}  // namespace klondar::server
