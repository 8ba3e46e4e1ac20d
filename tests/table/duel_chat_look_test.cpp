// The chat line of a duel looks like the chat log above it: the same ground, and what is
// typed in the colour the log will show it in, on either side.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "duel_driver.h"

namespace klondar::table::testing {
namespace {

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST(DuelChatLook, TheChatLineIsTypedInItsSidesColourOnTheGroundOfTheLog) {
  QTemporaryDir serverHome;
  QTemporaryDir clientHome;
  auto server = OpenDuelWindow(serverHome.path().toStdString(), 41, 6, 4);
  auto client = OpenDuelWindow(clientHome.path().toStdString(), 42, 6, 4);
  ASSERT_TRUE(server && client);
  ASSERT_TRUE(StartTwoWindowDuel(*server, *client));
  for (TForm1* window : {server.get(), client.get()}) {
    const bool serves = window == server.get();
    SCOPED_TRACE(serves ? "server" : "client");
    auto* edit = window->findChild<QLineEdit*>("Edit1");
    edit->setText("WWWWWW");
    const QImage line = edit->grab().toImage();
    const QImage table = window->grab().toImage();
    // Beyond the text, halfway down: the log's ground at the same height of its own.
    const QRect log = window->Layout().chatLog;
    const QPoint inLine(line.width() - line.height(), line.height() / 2);
    const QPoint inLog(log.right() - log.height() / 2, log.top() + log.height() / 2);
    EXPECT_TRUE(Near(line.pixelColor(inLine), table.pixelColor(inLog), 24))
        << line.pixelColor(inLine).name().toStdString() << " "
        << table.pixelColor(inLog).name().toStdString();
    const QColor ink = ChatPanel::Colour(serves ? 1 : 2);
    int inked = 0;
    for (int y = 0; y < line.height(); ++y) {
      for (int x = 0; x < line.width(); ++x) inked += Near(line.pixelColor(x, y), ink, 30);
    }
    EXPECT_GT(inked, line.height());
  }
}

}  // namespace
}  // namespace klondar::table::testing
