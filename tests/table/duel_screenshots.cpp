// Screenshots of a duel between two windows of one program over 127.0.0.1, in the middle of
// a deal: tricks played, a card on the table, chat lines sent both ways (one of them too
// wide for the panel). Run under Xvfb on a screen that holds two of the larger windows:
//   duel_screenshots OUTDIR
// Writes OUTDIR/duel-small.png and duel-average2.png, the server's window on the left and
// the client's on the right.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "duel_driver.h"
#include "screenshot_driver.h"

namespace {

using namespace klondar;
using namespace klondar::table;
using namespace klondar::table::testing;

// Both windows at rest with the lead of a trick on the table, after three tricks.
bool MidTrick(const TForm1& window) {
  const TableScene& scene = window.Scene();
  const int lying = (scene.trick[1].IsEmpty() ? 0 : 1) + (scene.trick[2].IsEmpty() ? 0 : 1);
  return window.State().trickNumber >= 4 && lying == 1 && !window.StepRunning() &&
         !window.ShowingFlight();
}

// Plays both sides until `done` holds for both windows.
bool PlayUntil(TForm1& server, TForm1& client, const std::function<bool(const TForm1&)>& done) {
  const ModalAnswerer trump = TrumpAnswers(server);
  return WaitFor(
      [&] {
        if (done(server) && done(client)) return true;
        ActAtTable(server);
        ActAtTable(client);
        return false;
      },
      60000);
}

bool Chat(TForm1& from, TForm1& to, const QString& text) {
  const qsizetype before = ChatLines(to).size();
  return SendChatLine(from, text) && WaitFor([&] { return ChatLines(to).size() > before; });
}

QPixmap SideBySide(const QPixmap& left, const QPixmap& right) {
  const int gap = 8;
  QPixmap both(left.width() + gap + right.width(), std::max(left.height(), right.height()));
  both.fill(Qt::black);
  QPainter p(&both);
  p.drawPixmap(0, 0, left);
  p.drawPixmap(left.width() + gap, 0, right);
  return both;
}

bool ShootDuel(int windowSize, const QString& path) {
  QTemporaryDir serverHome;
  QTemporaryDir clientHome;
  auto server = OpenDuelWindow(serverHome.path().toStdString(), 31, 6, windowSize);
  auto client = OpenDuelWindow(clientHome.path().toStdString(), 32, 6, windowSize);
  if (!server || !client) return false;
  client->move(server->frameGeometry().right() + 1, server->y());
  if (!StartTwoWindowDuel(*server, *client)) return false;
  const auto tricksPlayed = [](int tricks) {
    return [tricks](const TForm1& window) {
      return window.State().trickNumber > tricks && !window.StepRunning();
    };
  };
  if (!Chat(*server, *client, "Hello, Cleo!") || !Chat(*client, *server, "Hi! Good luck")) {
    return false;
  }
  if (!PlayUntil(*server, *client, tricksPlayed(1))) return false;
  if (!Chat(*client, *server, "Extraordinarily") || !Chat(*server, *client, "well played")) {
    return false;
  }
  if (!PlayUntil(*server, *client, MidTrick)) return false;
  // The line being typed shows in the chat line too.
  QTest::keyClicks(client->findChild<QLineEdit*>("Edit1"), "Thanks");
  WaitFor([] { return false; }, 300);
  return SavePicture(SideBySide(server->grab(), client->grab()), path);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: duel_screenshots OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) return 1;
  // Window sizes as the settings file numbers them.
  for (const auto& [size, name] : {std::pair{1, "small"}, std::pair{4, "average2"}}) {
    if (!ShootDuel(size, dir + "/duel-" + name + ".png")) {
      std::fprintf(stderr, "duel_screenshots: failed at %s\n", name);
      return 1;
    }
  }
  std::printf("screenshots written to %s\n", argv[1]);
  return 0;
}
