/*
 * Sets up a private PostgreSQL server for a test. The constructor finds initdb and pg_ctl, hands
 * the temporary folder to the postgres user when running as root, creates a cluster and starts it.
 * Any step that fails leaves its reason in problem_ and the URL empty. Run carries every program
 * call, through runuser when needed, and the destructor stops the server only if it started.
 */
#include "throwaway_postgres.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>

namespace klondar::server::testing {

namespace {

// The newest installed server's programs.
QString ServerPrograms() {
  const QStringList versions =
      QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  // Walks the version folder names from last to first and takes the first one that holds both
  // programs.
  for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
    const QString bin = "/usr/lib/postgresql/" + *it + "/bin";
    if (QFile::exists(bin + "/initdb") && QFile::exists(bin + "/pg_ctl")) return bin;
  }
  return {};
}

}  // namespace

ThrowawayPostgres::ThrowawayPostgres() {
  bin_ = ServerPrograms();
  if (bin_.isEmpty()) {
    problem_ = "PostgreSQL is not installed (Debian package postgresql)";
    return;
  }
  if (!folder_.isValid()) {
    problem_ = "no temporary folder";
    return;
  }
  if (geteuid() == 0) {
    const passwd* user = getpwnam("postgres");
    if (user == nullptr) {
      problem_ = "running as root and there is no postgres user to run the server";
      return;
    }
    asPostgresUser_ = true;
    // initdb and the server, both run as postgres, must be able to write into the folder.
    if (chown(folder_.path().toLocal8Bit().constData(), user->pw_uid, user->pw_gid) != 0) {
      problem_ = "cannot give the temporary folder to the postgres user";
      return;
    }
  }
  const QString data = folder_.filePath("data");
  if (!Run(bin_ + "/initdb",
           {"-D", data, "-A", "trust", "-U", "klondar", "--no-sync", "-E", "UTF8", "--locale=C"})) {
    return;
  }
  if (!Run(bin_ + "/pg_ctl",
           {"-D", data, "-w", "-l", folder_.filePath("server.log"), "-o",
            "-k " + folder_.path() + " -c listen_addresses='' -c fsync=off", "start"})) {
    return;
  }
  started_ = true;
  // The host parameter names the socket folder, not a host name.
  url_ = "postgresql://klondar@localhost/postgres?host=" + folder_.path();
}

ThrowawayPostgres::~ThrowawayPostgres() {
  // Immediate stop, which runs before folder_ is destroyed and deletes the data folder.
  if (started_) Run(bin_ + "/pg_ctl", {"-D", folder_.filePath("data"), "-m", "immediate", "stop"});
}

bool ThrowawayPostgres::Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setWorkingDirectory(folder_.path());
  if (asPostgresUser_) {
    process.start("runuser", QStringList{"-u", "postgres", "--", program} + arguments);
  } else {
    process.start(program, arguments);
  }
  // Success needs a normal exit with code 0 within 60 s; otherwise the program's outputs become
  // problem_.
  if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
      process.exitCode() == 0) {
    return true;
  }
  problem_ = program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError()) +
             QString::fromLocal8Bit(process.readAllStandardOutput());
  return false;
}

}  // namespace klondar::server::testing
