// The club's store: SQLite in the data folder by default, PostgreSQL when a database URL
// names one. The same parameterised SQL serves both; the schema is brought up to date at
// start by numbered migrations, each in a transaction of its own.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace klondar::server {

class ClubDatabase {
 public:
  // url empty: "<dataFolder>/club.sqlite"; else postgresql://user:password@host:port/name,
  // with "?host=/socket/folder" for a Unix socket.
  static std::unique_ptr<ClubDatabase> Open(const QString& dataFolder, const QString& url,
                                            QString* why);
  ~ClubDatabase();
  ClubDatabase(const ClubDatabase&) = delete;
  ClubDatabase& operator=(const ClubDatabase&) = delete;

  QSqlDatabase Db() const { return QSqlDatabase::database(connection_); }
  int SchemaVersion() const;
  bool Postgres() const { return postgres_; }

 private:
  ClubDatabase(QString connection, bool postgres)
      : connection_(std::move(connection)), postgres_(postgres) {}
  bool Migrate(QString* why);
  bool MigrateLocked(QString* why);

  QString connection_;
  bool postgres_ = false;
};

}  // namespace klondar::server
