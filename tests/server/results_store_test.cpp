// The results store of a running klondar-server: cycle tables and the chat.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include "posts_at_once.h"
#include "server_fixture.h"
#include "storage/cp1251.h"

namespace klondar::server::testing {
namespace {

// gid picks the table, score holds the points (for chat it is sent as 1), and R10 holds the text,
// closed by "*".
QStringList Entry(int gid, int score, const QString& nick, const QString& r10) {
  return {"gid=" + QString::number(gid),
          "nick=" + nick,
          "city=Omsk",
          "country=1-001",
          "score=" + QString::number(score),
          "R7=M",
          "R8=5.7f",
          "R9=12:00_12.12.2026_Klondar",
          "R10=" + r10 + "*"};
}

class ResultsStoreTest : public ServerTest {
 protected:
  QByteArray Post(const QStringList& fields) {
    return server_->Post("/results", FormOf(fields)).body;
  }
};

TEST_P(ResultsStoreTest, CycleTablesListTheTenBestAndTellThePlace) {
  EXPECT_EQ(Post({"gid=37"}), "");
  EXPECT_EQ(Post({"rgid=37"}), "$0");
  // The reply is the entry's place: 300 is first alone, 500 then takes first, and 400 lands
  // between them at second.
  EXPECT_EQ(Post(Entry(37, 300, "Anna", "x")), "$1");
  EXPECT_EQ(Post(Entry(37, 500, "Boris", "x")), "$1");
  EXPECT_EQ(Post(Entry(37, 400, "Anna", "x")), "$2");
  for (int i = 0; i < 9; ++i) Post(Entry(37, 1000 + i, "Clara", "x"));
  // After the nine entries from 1000 to 1008, the ten best end at Boris's 500, so 10 is not placed
  // but is still counted: 13 entries in all.
  EXPECT_EQ(Post(Entry(37, 10, "Dora", "x")), "$0") << "beyond the ten best: not placed";
  EXPECT_EQ(Post({"rgid=37"}), "$13");
  EXPECT_EQ(Post({"rgid=137"}), "$0") << "each table counts its own";

  const QByteArray list = Post({"gid=37"});
  EXPECT_EQ(list.count('$'), 10);
  EXPECT_TRUE(list.startsWith("$1 37 1008 Clara 1-001 Omsk M 5.7f 12:00_12.12.2026_Klondar x*"))
      << list.toStdString();
  // With a nick and a city the listing narrows to that member's entries, best first, with places
  // counted within the narrowed list.
  EXPECT_EQ(Post({"gid=37", "nick=Anna", "city=Omsk"}),
            "$1 37 400 Anna 1-001 Omsk M 5.7f 12:00_12.12.2026_Klondar x*"
            "$2 37 300 Anna 1-001 Omsk M 5.7f 12:00_12.12.2026_Klondar x*");

  // Values that would break a record, and what is no table, are refused.
  for (const QStringList& fields :
       {Entry(37, 1, "Two words", "x"), Entry(37, 1, "Anna", "a$b"), Entry(0, 1, "Anna", "x"),
        Entry(37, 1, "Anna", "x~y"), QStringList{"gid=37", "score=1"}}) {
    EXPECT_EQ(Post(fields), "no") << fields.join('&').toStdString();
  }
  // No refused entry was stored, so the count is still 13.
  EXPECT_EQ(Post({"rgid=37"}), "$13");
}

TEST_P(ResultsStoreTest, ChatMessagesAreNumberedByTheStoreAndPacedPerPoster) {
  EXPECT_EQ(Post(Entry(100, 1, "Anna", "Hello_all")), "$1");
  // A poster who counted wrong still gets the next number; a second post at once waits.
  EXPECT_EQ(Post(Entry(100, 1, "Anna", "again")), "no");
  const QByteArray list = Post({"gid=100"});
  // The store gave the entry number 1, shown in the score's place.
  EXPECT_EQ(list, "$1 100 1 Anna 1-001 Omsk M 5.7f 12:00_12.12.2026_Klondar Hello_all*");
  EXPECT_EQ(Post(Entry(100, 1, "Anna", QString(81, 'x'))), "no") << "too long";
}

TEST_P(ResultsStoreTest, ChatPostsAtOnceGetDistinctConsecutiveNumbers) {
  // A chat pause of 0 removes the per-poster wait, so forty distinct posters posting at once are
  // held back only by the numbering.
  Start({"--chat-pause", "0"});
  std::vector<QByteArray> bodies;
  for (int i = 0; i < 40; ++i) {
    bodies.push_back(FormOf(Entry(100, 1, "P" + QString::number(i), "hi")));
  }
  for (const QByteArray& reply : PostAtOnce(server_->Port(), "/results", bodies)) {
    EXPECT_EQ(reply, "$1");
  }
  // Forty entries, numbered without a gap: distinct (the store's index) and the highest 40.
  EXPECT_EQ(Post({"rgid=100"}), "$40");
  // The newest entry is listed first and carries number 40.
  EXPECT_TRUE(Post({"gid=100"}).startsWith("$1 100 40 ")) << Post({"gid=100"}).toStdString();
}

TEST_P(ResultsStoreTest, AChatMessageHoldsEightyCharactersOfAnyAlphabet) {
  Start({"--chat-pause", "0"});
  // 80 Cyrillic letters are accepted like 80 ASCII ones and 81 are refused, so the limit counts
  // characters, not bytes.
  EXPECT_EQ(Post(Entry(100, 1, "Anna", QString(80, QChar(0x042F)))), "$1");
  EXPECT_EQ(Post(Entry(100, 1, "Anna", QString(80, 'x'))), "$1");
  EXPECT_EQ(Post(Entry(100, 1, "Anna", QString(81, QChar(0x042F)))), "no");
  EXPECT_EQ(Post(Entry(100, 1, "Anna", QString(81, 'x'))), "no");
  EXPECT_EQ(Post({"rgid=100"}), "$2");
  EXPECT_TRUE(Post({"gid=100"}).startsWith("$1 100 2 Anna"));
}

TEST_P(ResultsStoreTest, APosterMayPostAgainOnceThePauseIsOver) {
  // With a 400 ms pause, the 500 ms sleep below is enough to post again.
  Start({"--chat-pause", "400"});
  EXPECT_EQ(Post(Entry(100, 1, "Anna", "one")), "$1");
  EXPECT_EQ(Post(Entry(100, 1, "Anna", "two")), "no");
  // An entry that is too long during the pause is refused as well.
  EXPECT_EQ(Post(Entry(100, 1, "Anna", QString(81, 'x'))), "no");
  QThread::msleep(500);
  EXPECT_EQ(Post(Entry(100, 1, "Anna", "three")), "$1");
  // Only "one" and "three" were stored.
  EXPECT_EQ(Post({"rgid=100"}), "$2");
}

KLONDAR_ON_BOTH_STORES(ResultsStoreTest);

}  // namespace
}  // namespace klondar::server::testing
