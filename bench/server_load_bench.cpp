// A mixed load on a running klondar-server: CONNECTIONS keep-alive connections (64 by
// default), each with one request in flight, for SECONDS (60), reading the world
// statistics, a results table and a member's tournament record, and writing game counters
// and results; then the requests per second, the latency's median and 99th percentile and
// the errors (any answer but the expected one), on SQLite and on a PostgreSQL of its own.
//   server_load_bench [--seconds N] [--connections N] [--store sqlite|postgres|both]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "running_server.h"
#include "throwaway_postgres.h"

namespace {

using klondar::server::testing::FormOf;
using klondar::server::testing::RunningServer;
using klondar::server::testing::ThrowawayPostgres;

// One request of the mix: its path, its form body, and the prefix the answer's body must start
// with to count as correct.
struct Request {
  QByteArray path;
  QByteArray body;
  QByteArray expectStart;  // the answer's body begins so
};

// One of the mix, chosen by a counter so that every run sends the same requests.
Request Mixed(int n, int client) {
  // Sixteen nicknames, m0 to m15, shared round-robin (client 17 uses m1). They are the accounts
  // Run creates before the load.
  const QByteArray nick = "m" + QByteArray::number(client % 16);
  // The five kinds come in turn as the counter rises, so every connection sends the same sequence.
  switch (n % 5) {
    case 0:
      return {"/stats", "gid=37", "$"};
    case 1:
      // An empty prefix matches any body, so for this read only the 200 status is checked.
      return {"/results", "gid=37", ""};
    case 2:
      return {"/tournament", "readrating37=0&nick=" + nick, "$"};
    case 3:
      return {"/stats", "gid=37&R1=1&R2=0&R3=5&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0",
              "$ok"};
    default:
      // The score is the counter, so successive results written by one client differ.
      return {"/results",
              "gid=37&nick=" + nick + "&city=Omsk&country=1-001&score=" + QByteArray::number(n) +
                  "&R7=M&R8=5.7f&R9=xxx&R10=xxx*",
              "$"};
  }
}

// Keeps one request in flight on its own keep-alive socket. Connecting sends the first request;
// each complete answer is timed and checked, and the next request goes out at once. All clients
// run on the application's thread and append to the shared latencies and errors in turn.
class Client : public QObject {
 public:
  Client(quint16 port, int id, std::vector<qint64>& latencies, int& errors)
      : id_(id), latencies_(latencies), errors_(errors) {
    connect(&socket_, &QTcpSocket::connected, this, [this] { Send(); });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] { Read(); });
    // An error counts once and stops this client; the socket is not reconnected.
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this] {
      ++errors_;
      running_ = false;
    });
    socket_.connectToHost("127.0.0.1", port);
  }
  // Only blocks the next Send; an answer already in flight is still read and timed.
  void Stop() { running_ = false; }

 private:
  void Send() {
    if (!running_) return;
    request_ = Mixed(count_++, id_);
    socket_.write("POST " + request_.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                  "User-Agent: VelSpecAccess\r\n" +
                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                  QByteArray::number(request_.body.size()) + "\r\n\r\n" + request_.body);
    // Started once the request is queued; the latency runs from here to the complete answer in
    // Read.
    clock_.start();
  }
  void Read() {
    // Answers can arrive in pieces, so bytes accumulate until the head and the whole body are in.
    buffer_ += socket_.readAll();
    const qsizetype end = buffer_.indexOf("\r\n\r\n");
    if (end < 0) return;
    // Lower-cased so the status line and header name match whatever their case.
    const QByteArray head = buffer_.left(end).toLower();
    const qsizetype at = head.indexOf("content-length:");
    // 15 is the length of "content-length:", and the value runs to the next CR. An answer without
    // the header is taken as having no body.
    const qsizetype length =
        at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
    // The body is incomplete; the next readyRead resumes here.
    if (buffer_.size() < end + 4 + length) return;
    const QByteArray body = buffer_.mid(end + 4, length);
    // Removing exactly this answer keeps any bytes after it for the next one.
    buffer_.remove(0, end + 4 + length);
    // Microseconds; the report divides by 1000 to print milliseconds.
    latencies_.push_back(clock_.nsecsElapsed() / 1000);
    if (!head.startsWith("http/1.1 200") || !body.startsWith(request_.expectStart)) ++errors_;
    Send();
  }

  int id_;
  std::vector<qint64>& latencies_;
  int& errors_;
  QTcpSocket socket_;
  QByteArray buffer_;
  Request request_;
  QElapsedTimer clock_;
  int count_ = 0;
  bool running_ = true;
};

// Runs one store: a fresh data folder and server with the given options, sixteen accounts, then
// the clients for the given seconds, and prints one line. A server that does not start prints its
// log and skips the load.
void Run(const char* store, const QStringList& options, int seconds, int connections) {
  QTemporaryDir data;
  RunningServer server(data.path(), options);
  if (server.Port() == 0) {
    std::printf("%s: no server: %s\n", store, qPrintable(server.Log()));
    return;
  }
  // Creates m0 to m15, so the tournament and results requests name existing members.
  for (int i = 0; i < 16; ++i) {
    server.Post("/account",
                FormOf({"nick=m" + QString::number(i), "pw=secret1", "city=Omsk", "country1=Russia",
                        "country2=1-001", "sex=M", "email=a@b.ru", "dater=12.12.2026", "R01=xxx",
                        "R02=xxx", "R03=xxx", "R04=0", "R05=0", "R06=0"}));
  }
  std::vector<qint64> latencies;
  int errors = 0;
  std::vector<std::unique_ptr<Client>> clients;
  for (int i = 0; i < connections; ++i) {
    clients.push_back(std::make_unique<Client>(server.Port(), i, latencies, errors));
  }
  QElapsedTimer clock;
  clock.start();
  // At the deadline the clients stop, and the loop quits 500 ms later so answers in flight can
  // still arrive.
  QTimer::singleShot(seconds * 1000, [&clients] {
    for (auto& client : clients) client->Stop();
    QTimer::singleShot(500, QCoreApplication::quit);
  });
  QCoreApplication::exec();
  // Includes the 500 ms tail, so requests per second are over the whole loop.
  const double elapsed = static_cast<double>(clock.elapsed()) / 1000.0;
  std::sort(latencies.begin(), latencies.end());
  // Picks the value at floor(share·(count−1)) of the sorted latencies; no requests gives 0.
  const auto at = [&latencies](double share) {
    return latencies.empty() ? 0
                             : latencies[static_cast<std::size_t>(share * (latencies.size() - 1))];
  };
  std::printf(
      "%-10s %3d connections %3d s: %8zu requests, %7.0f per second, p50 %5.2f ms, "
      "p99 %6.2f ms, %d errors\n",
      store, connections, seconds, latencies.size(),
      static_cast<double>(latencies.size()) / elapsed, static_cast<double>(at(0.5)) / 1000.0,
      static_cast<double>(at(0.99)) / 1000.0, errors);
  // Flushed so the SQLite line appears before the PostgreSQL run starts.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int seconds = 60;
  int connections = 64;
  QString store = "both";
  const QStringList args = QCoreApplication::arguments();
  // Arguments are read in pairs, so an unknown name skips its value too.
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--seconds") seconds = args[i + 1].toInt();
    if (args[i] == "--connections") connections = args[i + 1].toInt();
    if (args[i] == "--store") store = args[i + 1];
  }
  // Any value other than the two store names runs both.
  if (store != "postgres") Run("SQLite", {}, seconds, connections);
  if (store != "sqlite") {
    ThrowawayPostgres postgres;
    // If the throwaway PostgreSQL did not start, its problem is printed and the SQLite line stands
    // alone.
    if (postgres.Url().isEmpty()) {
      std::printf("PostgreSQL: not run: %s\n", qPrintable(postgres.Problem()));
    } else {
      Run("PostgreSQL", {"--database", postgres.Url()}, seconds, connections);
    }
  }
  return 0;
}
