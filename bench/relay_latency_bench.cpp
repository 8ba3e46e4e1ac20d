// The tournament relay under load: klondar-server with N tables (100 unless told), two
// headless players at each playing a whole game at once through it, every game message
// refereed on its way. A message's latency is from the moment one player hands it to its
// socket to the moment the other player's connection delivers it; the players decide at
// once (the first card they may play), so that the relay is what is measured.
//   relay_latency_bench [--tables N]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "duel_player.h"

namespace {

using klondar::DuelPlayer;
using klondar::DuelPlayerConfig;
using klondar::DuelReport;

// A base port with `tables` free ports above it.
quint16 FreeBase(int tables) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    const auto base = static_cast<quint16>(QRandomGenerator::global()->bounded(20000, 60000));
    bool free = true;
    for (int table = 1; table <= tables && free; ++table) {
      QTcpServer probe;
      free = probe.listen(QHostAddress::LocalHost, static_cast<quint16>(base + table));
    }
    if (free) return base;
  }
  return 0;
}

double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0.0;
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int tables = 100;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--tables") tables = std::clamp(args[i + 1].toInt(), 10, 1000);
  }
  QTemporaryDir data;
  const quint16 base = FreeBase(tables);
  QProcess server;
  server.setProgram(KLONDAR_SERVER);
  server.setArguments({"--listen", "127.0.0.1", "--http-port", "0", "--relay-port",
                       QString::number(base), "--relay-tables", QString::number(tables), "--data",
                       data.path()});
  server.setReadChannel(QProcess::StandardError);
  server.start();
  QString log;
  while (server.state() != QProcess::NotRunning && !log.contains("http on")) {
    server.waitForReadyRead(100);
    log += QString::fromUtf8(server.readAllStandardError());
  }
  if (!log.contains("http on")) {
    std::printf("no server: %s\n", qPrintable(log));
    return 1;
  }
  // The server's log of every game goes nowhere: reading it would load this process.
  server.setStandardErrorFile(QProcess::nullDevice());

  QElapsedTimer clock;
  clock.start();
  // The times messages were sent, per table and direction, waiting for their arrival: the
  // relay keeps each direction's order.
  std::vector<std::array<std::deque<qint64>, 3>> inFlight(static_cast<std::size_t>(tables) + 1);
  std::vector<double> latencies;
  std::vector<std::unique_ptr<DuelPlayer>> players;
  int finished = 0, failed = 0, games = 0;
  for (int table = 1; table <= tables; ++table) {
    for (int seat = 1; seat <= 2; ++seat) {
      DuelPlayerConfig config;
      config.tournamentSeat = seat;
      config.host = QStringLiteral("127.0.0.1");
      config.port = static_cast<std::uint16_t>(base + table);
      config.name = "T" + std::to_string(table) + "S" + std::to_string(seat);
      config.seed = static_cast<std::uint64_t>(table * 2 + seat);
      config.quickCards = true;
      auto& flight = inFlight[static_cast<std::size_t>(table)];
      config.sent = [&flight, &clock, seat](const std::string&) {
        flight[static_cast<std::size_t>(seat)].push_back(clock.nsecsElapsed());
      };
      config.received = [&flight, &clock, &latencies, seat](const std::string&) {
        auto& from = flight[static_cast<std::size_t>(3 - seat)];
        if (from.empty()) return;
        latencies.push_back(static_cast<double>(clock.nsecsElapsed() - from.front()) / 1e6);
        from.pop_front();
      };
      players.push_back(std::make_unique<DuelPlayer>(config, nullptr));
    }
  }
  const qint64 start = clock.elapsed();
  for (auto& player : players) {
    player->Start([&](const DuelReport& report) {
      ++finished;
      if (!report.error.empty()) ++failed;
      if (report.error.empty() && report.ending.empty()) ++games;
      if (finished == static_cast<int>(players.size())) app.quit();
    });
  }
  app.exec();
  const double seconds = static_cast<double>(clock.elapsed() - start) / 1000.0;
  const std::size_t messages = latencies.size();
  std::printf(
      "%d tables at once: %d players ended their game as it should (%d failed) in %.1f s; "
      "%zu game messages relayed (%.0f a second)\n",
      tables, games, failed, seconds, messages, static_cast<double>(messages) / seconds);
  std::printf("relay latency: p50 %.2f ms, p99 %.2f ms, slowest %.2f ms\n",
              Percentile(latencies, 0.5), Percentile(latencies, 0.99), Percentile(latencies, 1.0));
  server.terminate();
  server.waitForFinished(5000);
  return failed == 0 ? 0 : 1;
}
