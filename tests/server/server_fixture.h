// A running klondar-server for one test, on the embedded SQLite store or on a PostgreSQL
// of the test's own: every suite that derives from it runs once on each.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "running_server.h"
#include "throwaway_postgres.h"

namespace klondar::server::testing {

enum class Store { kSqlite, kPostgres };

class ServerTest : public ::testing::TestWithParam<Store> {
 protected:
  void SetUp() override { Start(); }

  // Starts the server (again, on the same data and database) with the extra options.
  void Start(const QStringList& options = {}) {
    if (GetParam() == Store::kPostgres && !postgres_) {
      postgres_ = std::make_unique<ThrowawayPostgres>();
      if (postgres_->Url().isEmpty()) {
        GTEST_SKIP() << "no PostgreSQL for this run: " << postgres_->Problem().toStdString();
      }
    }
    QStringList all = options;
    if (postgres_) all << "--database" << postgres_->Url();
    server_.reset();
    server_ = std::make_unique<RunningServer>(data_.path(), all);
    ASSERT_NE(server_->Port(), 0) << server_->Log().toStdString();
  }

  std::unique_ptr<ThrowawayPostgres> postgres_;
  QTemporaryDir data_;
  std::unique_ptr<RunningServer> server_;
};

inline std::string StoreName(const ::testing::TestParamInfo<Store>& info) {
  return info.param == Store::kSqlite ? "SQLite" : "PostgreSQL";
}

#define KLONDAR_ON_BOTH_STORES(suite)                                                          \
  INSTANTIATE_TEST_SUITE_P(Stores, suite, ::testing::Values(Store::kSqlite, Store::kPostgres), \
                           StoreName)

}  // namespace klondar::server::testing
