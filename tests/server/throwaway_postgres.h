// A PostgreSQL server of the test's own: initdb into a temporary folder, listening only on
// a Unix socket in that folder, stopped and thrown away at the end. Run as the postgres
// user when the test runs as root, as initdb refuses root.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace klondar::server::testing {

class ThrowawayPostgres {
 public:
  ThrowawayPostgres();
  ~ThrowawayPostgres();

  // Empty when the server could not be made; Problem() says why.
  QString Url() const { return url_; }
  const QString& Problem() const { return problem_; }

 private:
  bool Run(const QString& program, const QStringList& arguments);

  QTemporaryDir folder_;
  QString bin_;
  bool asPostgresUser_ = false;
  bool started_ = false;
  QString url_;
  QString problem_;
};

}  // namespace klondar::server::testing
