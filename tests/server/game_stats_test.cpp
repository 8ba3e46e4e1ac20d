// Rated games on the account endpoint of a running klondar-server, the game's side computed
// as the game computes it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "server_fixture.h"
#include "storage/cp1251.h"

namespace klondar::server::testing {
namespace {

// An account's counters as the game keeps them between its reads and saves.
struct Counters {
  long kon = 0, best = 0, sessions = 0, konl = 0, score = 0;
  double rating = 0;
};

Counters Parse(const QByteArray& reply) {
  const QList<QByteArray> v = reply.mid(1).split(' ');
  if (!reply.startsWith('$') || v.size() < 8) return {-1, -1, -1, -1, -1, -1};
  return {v[0].toLong(), v[1].toLong(), v[3].toLong(),
          v[4].toLong(), v[5].toLong(), v[2].toDouble()};
}

QStringList SaveFields(const QString& nick, const QString& password, const Counters& c,
                       const QString& rating) {
  return {"nick=" + nick,
          "pw=" + password,
          "crdkl2kon=" + QString::number(c.kon),
          "crdkl2best=" + QString::number(c.best),
          "crdkl2rating=" + rating,
          "crdkl2ses=" + QString::number(c.sessions),
          "crdkl2konl=" + QString::number(c.konl),
          "crdkl2score=" + QString::number(c.score),
          "crdkl2R1=0",
          "crdkl2R2=#"};
}

class GameStatsTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    if (IsSkipped()) return;
    for (const char* nick : {"Anna", "Boris"}) {
      ASSERT_EQ(Post({QString("nick=") + nick, "pw=secret1", "city=Томск", "country1=Russia",
                      "country2=1-001", "sex=F", "email=a@b.ru", "dater=12.12.2026", "R01=xxx",
                      "R02=xxx", "R03=xxx", "R04=0", "R05=0", "R06=0"}),
                "ok");
    }
  }
  QByteArray Post(const QStringList& fields) {
    return server_->Post("/account", FormOf(fields)).body;
  }
  Counters Read(const QString& nick) {
    return Parse(Post({"nick=" + nick, "pw=secret1", "crdkl2best=0"}));
  }
  QByteArray Save(const QString& nick, const Counters& c, int decimals = 5) {
    return Post(SaveFields(nick, "secret1", c, QString::number(c.rating, 'f', decimals)));
  }
  // The start of a rated game: one more game, counted as lost by 500. The cycle's count
  // and total are sent as 0, or as they stand.
  Counters Started(const Counters& read, bool keepCycle = false) {
    Counters c = read;
    const double n = static_cast<double>(read.kon);
    c.kon = read.kon + 1;
    c.rating = ((read.rating - n / 25) * n - 500) / (n + 1) + (n + 1) / 25;
    if (!keepCycle) {
      c.konl = 0;
      c.score = 0;
    }
    return c;
  }
  // Its end with result d, the cycle's total t after it.
  Counters Ended(const Counters& read, int d, int t) {
    Counters c = read;
    const double k = static_cast<double>(read.kon);
    c.rating = (500 + (read.rating - k / 25) * k + d) / k + k / 25;
    if (read.konl + 1 > 24) {
      c.best = std::max(read.best, static_cast<long>(t));
      c.sessions = read.sessions + 1;
      c.konl = 0;
      c.score = 0;
    } else {
      c.konl = read.konl + 1;
      c.score = t;
    }
    return c;
  }
};

TEST_P(GameStatsTest, RatedGamesStartAndEndAsTheGameCountsThem) {
  EXPECT_EQ(Post({"nick=Anna", "pw=secret1", "crdkl2best=0"}), "$0 0 0 0 0 0 0 #");
  ASSERT_EQ(Save("Anna", Started(Read("Anna"))), "ok");
  EXPECT_NEAR(Read("Anna").rating, -499.96, 1e-6);
  const Counters ended = Ended(Read("Anna"), 120, 120);
  // The game writes its reals with any decimal point.
  ASSERT_EQ(Post(SaveFields("Anna", "secret1", ended,
                            QString::number(ended.rating, 'f', 2).replace('.', ','))),
            "ok");
  const Counters after = Read("Anna");
  EXPECT_EQ(after.kon, 1);
  EXPECT_EQ(after.konl, 1);
  EXPECT_EQ(after.score, 120);
  EXPECT_NEAR(after.rating, 120.04, 1e-6);

  // The same end again, a result no game reaches, more games at once, a wrong password.
  EXPECT_EQ(Save("Anna", ended), "no");
  ASSERT_EQ(Save("Anna", Started(after)), "ok");
  EXPECT_EQ(Save("Anna", Ended(Read("Anna"), 5000, 5000)), "no");
  Counters jump = Started(Read("Anna"));
  jump.kon += 3;
  EXPECT_EQ(Save("Anna", jump), "no");
  EXPECT_EQ(Post(SaveFields("Anna", "wrong11", Ended(Read("Anna"), 10, 10), "1")), "no");
  ASSERT_EQ(Save("Anna", Ended(Read("Anna"), -40, 80)), "ok");
  EXPECT_EQ(Read("Anna").kon, 2);

  // The place of a rating and the ten best: only members with counted games.
  const double rating = Read("Anna").rating;
  EXPECT_EQ(Post({"crdkl2rating=" + QString::number(rating + 1)}), "$1");
  EXPECT_EQ(Post({"crdkl2rating=" + QString::number(rating - 1)}), "$2");
  const std::string city = storage::Utf8ToCp1251("Томск");
  EXPECT_EQ(Post({"crdkl2kon=0"}), QByteArray("$1 Anna ") + city.c_str() + " Russia Russia F " +
                                       QByteArray::number(rating, 'f', 5) + "*");
}

TEST_P(GameStatsTest, ACycleOfTwentyFiveGamesClosesWithItsBest) {
  int total = 0;
  for (int game = 1; game <= 25; ++game) {
    ASSERT_EQ(Save("Boris", Started(Read("Boris"), true)), "ok") << game;
    total += 10;
    ASSERT_EQ(Save("Boris", Ended(Read("Boris"), 10, total)), "ok") << game;
  }
  const Counters done = Read("Boris");
  EXPECT_EQ(done.kon, 25);
  EXPECT_EQ(done.konl, 0);
  EXPECT_EQ(done.score, 0);
  EXPECT_EQ(done.sessions, 1);
  EXPECT_EQ(done.best, 250);

  // The closed cycle enters the rated accounts' table once, with the member's password and
  // no higher than its best; the place's award is the store's, whatever amount is asked.
  const auto entry = [](int score, const QString& password) {
    QStringList fields = {
        "gid=337", "nick=Boris", "city=Omsk", "country=Russia", "score=" + QString::number(score),
        "R7=M",    "R8=5.7f",    "R9=x",      "R10=x*"};
    if (!password.isEmpty()) fields << "pw=" + password;
    return fields;
  };
  const auto results = [this](const QStringList& fields) {
    return server_->Post("/results", FormOf(fields)).body;
  };
  EXPECT_EQ(results(entry(250, "")), "no");
  EXPECT_EQ(results(entry(999, "secret1")), "no");
  EXPECT_EQ(results(entry(250, "secret1")), "$1");
  EXPECT_EQ(results(entry(250, "secret1")), "no") << "a cycle enters once";
  EXPECT_EQ(Post({"nick=Boris", "labelvelread=0"}), "$0");
  EXPECT_EQ(Post({"nick=Boris", "pw=secret1", "labelvelsave=0", "R04=1000"}), "ok");
  EXPECT_EQ(Post({"nick=Boris", "labelvelread=0"}), "$25");
  EXPECT_EQ(Post({"nick=Boris", "pw=secret1", "labelvelsave=0", "R04=25"}), "ok");
  EXPECT_EQ(Post({"nick=Boris", "labelvelread=0"}), "$25") << "an award is credited once";
  // A cycle cannot close before its 25th game.
  ASSERT_EQ(Save("Boris", Started(done, true)), "ok");
  Counters early = Ended(Read("Boris"), 10, 10);
  early.konl = 0;
  early.score = 0;
  early.sessions += 1;
  EXPECT_EQ(Save("Boris", early), "no") << "a cycle closes at its 25th game only";
}

KLONDAR_ON_BOTH_STORES(GameStatsTest);

}  // namespace
}  // namespace klondar::server::testing
