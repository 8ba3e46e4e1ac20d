// 1000 chat posts to a running klondar-server at the same moment, each on a connection of
// its own (the per-address pause lifted): how long they take, and whether the store gave
// them 1000 distinct, consecutive numbers, on SQLite and on a PostgreSQL of its own.
//   chat_posts_bench [--posts N]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "posts_at_once.h"
#include "running_server.h"
#include "throwaway_postgres.h"

namespace {

using namespace klondar::server::testing;

void Run(const char* store, const QStringList& options, int posts) {
  QTemporaryDir data;
  // The server takes one request at a time: the last of 1000 posts waits for the 999 before
  // it, longer than the default time-out that cuts off clients that never finish a request.
  RunningServer server(data.path(),
                       QStringList{"--chat-pause", "0", "--request-timeout", "120000"} + options);
  if (server.Port() == 0) {
    std::printf("%s: no server: %s\n", store, qPrintable(server.Log()));
    return;
  }
  std::vector<QByteArray> bodies;
  for (int i = 0; i < posts; ++i) {
    bodies.push_back(FormOf({"gid=100", "nick=P" + QString::number(i), "city=Omsk", "country=1-001",
                             "score=1", "R7=M", "R8=5.7f", "R9=stamp", "R10=hello*"}));
  }
  QElapsedTimer clock;
  clock.start();
  int answered = 0;
  for (const QByteArray& reply : PostAtOnce(server.Port(), "/results", bodies, 120000)) {
    answered += reply == "$1" ? 1 : 0;
  }
  const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
  const QByteArray count = server.Post("/results", "rgid=100").body;
  const QByteArray top = server.Post("/results", "gid=100").body;
  const QByteArray highest = top.mid(1).split(' ').value(2);
  std::printf("%-10s %d posts at once: %d stored in %.2f s; count %s, highest number %s: %s\n",
              store, posts, answered, seconds, count.mid(1).constData(), highest.constData(),
              count == "$" + QByteArray::number(posts) && highest == QByteArray::number(posts)
                  ? "distinct and consecutive"
                  : "NOT distinct and consecutive");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int posts = 1000;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--posts") posts = args[i + 1].toInt();
  }
  Run("SQLite", {}, posts);
  ThrowawayPostgres postgres;
  if (postgres.Url().isEmpty()) {
    std::printf("PostgreSQL: not run: %s\n", qPrintable(postgres.Problem()));
  } else {
    Run("PostgreSQL", {"--database", postgres.Url()}, posts);
  }
  return 0;
}
