// The chat window against a real klondar-server: two players write through their windows,
// each sees the other's message marked new, what was typed comes back with its spaces, the
// newest message moves to the bottom band on request, and the line follows the passport.
#include "table/dialogs/chat_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTcpServer>
#include <QTemporaryDir>

#include "gui_driver.h"
#include "online/chat_text.h"
#include "running_server.h"

namespace klondar::table {
namespace {

using server::testing::RunningServer;
using testing::ModalAnswerer;

// Builds a bare chat record with only a number, kept in Score, and a nick; that is all ChatBands
// needs to place a record and to skip it.
online::TVelRecord Message(std::int32_t number, const char* nick) {
  online::TVelRecord m;
  m.Score = number;
  m.Nick = nick;
  return m;
}

// Four records, newest first. The one whose nick is "#" is expected to be dropped, so three bands
// come back. At the top they are 1, 3 and 4, because the dropped record still uses band 2. At the
// bottom they count up from band 10: 12 goes to 10, the skipped 11 to 9, 10 to 8 and 9 to 7. With
// 10 passed as the last argument, only numbers above 10 are expected to be flagged unseen.
TEST(ChatBands, NewestFirstOrAtTheBottomSkippingEmptyEntries) {
  const std::vector<online::TVelRecord> messages = {Message(12, "Anna"), Message(11, "#"),
                                                    Message(10, "Boris"), Message(9, "Clara")};
  const struct {
    bool bottom;
    std::vector<std::pair<int, std::int32_t>> bandAndNumber;
  } cases[] = {{false, {{1, 12}, {3, 10}, {4, 9}}}, {true, {{10, 12}, {8, 10}, {7, 9}}}};
  for (const auto& c : cases) {
    // The flag check below ties unseen to Score > 10, so in this case only message 12 is new.
    const std::vector<ChatBand> bands = ChatBands(messages, c.bottom, 10);
    ASSERT_EQ(bands.size(), c.bandAndNumber.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
      EXPECT_EQ(bands[i].band, c.bandAndNumber[i].first);
      EXPECT_EQ(bands[i].message.Score, c.bandAndNumber[i].second);
      EXPECT_EQ(bands[i].unseen, bands[i].message.Score > 10);
    }
  }
}

// One player's game: its shared folder, its passport and its chat.
struct Player {
  // Each player has its own temporary shared folder, web exchange and service, so two players in
  // one test keep separate chat files. The initialisers can use shared and web because those
  // members are declared, and therefore built, before service and chat.
  Player(const std::string& club, const char* nick, const char* city, char sex)
      : service(club, web),
        chat(shared.path().toStdString(), service,
             online::EndpointUrl(club, online::Endpoint::kNews)) {
    settings.passportNick = nick;
    settings.city = city;
    settings.sex = sex;
  }

  // Builds a new window on the same chat at every call, so a test can change the settings and open
  // it again, as the passport test does.
  std::unique_ptr<TFormChat> Window() {
    chat.CheckChat();
    return std::make_unique<TFormChat>(chat, settings, 1.0, 2, nullptr, nullptr);
  }

  // The order of these members is fixed by the constructor: service needs web, and chat needs
  // shared and service, already built.
  QTemporaryDir shared;
  storage::Settings settings;
  online::WebExchange web;
  online::ClubService service;
  online::ChatNews chat;
};

// Returns false without typing when the field is disabled. Otherwise it presses Return and counts
// the message as sent only if the window emptied the field.
bool Write(TFormChat& window, const QString& text) {
  auto* field = window.findChild<QLineEdit*>("EditMessage");
  if (!field->isEnabled()) return false;
  field->setText(text);
  QTest::keyClick(field, Qt::Key_Return);
  return field->text().isEmpty();
}

// Each test gets its own server on a fresh data folder. SetUp stops the test when the server got
// no port and prints its log.
class ChatWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString(); }
  std::string Club() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }

  // data_ must come before server_, since members are built in declaration order and the server is
  // started in the folder's path.
  QTemporaryDir data_;
  RunningServer server_{data_.path(), {"--chat-pause", "0"}};
};

TEST_F(ChatWindowTest, TwoPlayersWriteAndEachSeesTheOthersMessageAsNew) {
  Player anna(Club(), "Anna", "Томск", 'W');
  Player boris(Club(), "Boris", "Omsk", 'M');
  auto annas = anna.Window();
  auto boriss = boris.Window();
  ASSERT_TRUE(annas->Bands());
  EXPECT_TRUE(annas->Bands()->empty());

  // The space and underscore sent here come back stored as "Hello_world_again" and shown with
  // spaces again, as checked below.
  ASSERT_TRUE(Write(*annas, "Hello world_again"));
  // After one message the line stays disabled and the refresh picture hidden until the window's
  // next timer tick.
  EXPECT_FALSE(annas->findChild<QLineEdit*>("EditMessage")->isEnabled())
      << "one message, then wait for the refresh";
  EXPECT_FALSE(annas->findChild<QLabel*>("ImRefresh")->isVisible());
  ASSERT_TRUE(Write(*boriss, "Who#are?you"));
  // Refused because no tick has come since the first message; the explicit OnTimerChat call
  // re-opens the line.
  EXPECT_FALSE(Write(*boriss, "Fine"));
  boriss->OnTimerChat();
  ASSERT_TRUE(Write(*boriss, "Fine"));
  annas->OnTimerChat();
  EXPECT_TRUE(annas->findChild<QLineEdit*>("EditMessage")->isEnabled());
  ASSERT_TRUE(Write(*annas, "Я здесь"));

  // Redrawn so that Boris's bands include Anna's last message, written after his window was built.
  boriss->DrawChat();
  ASSERT_TRUE(boriss->Bands());
  const std::vector<ChatBand>& bands = *boriss->Bands();
  ASSERT_EQ(bands.size(), 4u);
  // Numbered one after the other, newest at the top; only Anna's are new to Boris (his chat
  // file counts message 1 as seen, so his own second and third ones are not).
  const std::pair<std::int32_t, const char*> expected[] = {
      {4, "Я_здесь"}, {3, "Fine"}, {2, "Who_are_you"}, {1, "Hello_world_again"}};
  // Bands are expected to be 1 to 4 in order. "#" and "?" arrive as underscores in "Who_are_you".
  for (std::size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].band, static_cast<int>(i) + 1);
    EXPECT_EQ(bands[i].message.Score, expected[i].first);
    EXPECT_EQ(bands[i].message.R10, expected[i].second);
    EXPECT_EQ(bands[i].unseen, i == 0) << i;
  }
  EXPECT_EQ(online::ShownChatText(bands[3].message.R10), "Hello world again");
  // The sender's city and sex travel with the record, in City and R07.
  EXPECT_EQ(bands[0].message.City, "Томск");
  EXPECT_EQ(bands[0].message.R07, "W");

  // "Last message at the bottom": the newest in band 10, the option kept in the chat file;
  // the box waits for the next tick before it may be turned again.
  auto* bottom = boriss->findChild<QCheckBox*>("CheckBottom");
  // Checking the box takes effect at once: the newest message jumps to band 10, the box is
  // disabled until the next tick, and the choice is written to the chat file.
  bottom->setChecked(true);
  EXPECT_EQ(boriss->Bands()->front().band, 10);
  EXPECT_EQ(boriss->Bands()->front().message.Score, 4);
  EXPECT_FALSE(bottom->isEnabled());
  EXPECT_TRUE(online::ReadChatFile(boris.shared.path().toStdString()).lastAtBottom);
  boriss->OnTimerChat();
  EXPECT_TRUE(bottom->isEnabled());

  // Closing counts everything read as seen.
  boriss->reject();
  // After reject, the chat counts message 4 as the last seen, so CheckChat finds nothing new; the
  // bottom choice is kept in memory as well.
  EXPECT_EQ(boris.chat.lastChatSeen, 4);
  EXPECT_FALSE(boris.chat.CheckChat());
  EXPECT_TRUE(boris.chat.chatLastAtBottom);
}

// Anna's window is shown before Boris writes, so its bands stay empty. Clicking the refresh
// picture reads the chat again and hides the picture until the next tick shows it again.
TEST_F(ChatWindowTest, TheRefreshPictureReadsAgainAndComesBackWithTheTick) {
  Player anna(Club(), "Anna", "Omsk", 'W');
  Player boris(Club(), "Boris", "Omsk", 'M');
  auto annas = anna.Window();
  annas->show();
  auto borisWindow = boris.Window();
  ASSERT_TRUE(Write(*borisWindow, "news from Boris"));
  EXPECT_TRUE(annas->Bands()->empty()) << "read when shown";
  auto* refresh = annas->findChild<QLabel*>("ImRefresh");
  ASSERT_TRUE(refresh->isVisible());
  QTest::mouseClick(refresh, Qt::LeftButton);
  EXPECT_FALSE(refresh->isVisible());
  ASSERT_EQ(annas->Bands()->size(), 1u);
  EXPECT_EQ(online::ShownChatText(annas->Bands()->front().message.R10), "news from Boris");
  annas->OnTimerChat();
  EXPECT_TRUE(refresh->isVisible());
}

// A Cyrillic nick and city pass. A one-letter nick or city, a space, a '#', or the
// sixteen-character city each disable both the message line and the send button.
TEST_F(ChatWindowTest, TheLineNeedsAPassportThatPassesAtLeastYellow) {
  Player player(Club(), "Anna", "Omsk", 'W');
  const struct {
    const char* nick;
    const char* city;
    bool enabled;
  } cases[] = {{"Anna", "Omsk", true},
               {"Анна", "Томск", true},
               {"A", "Omsk", false},
               {"Anna", "O", false},
               {"An na", "Omsk", false},
               {"Anna", "Om#sk", false},
               {"Anna", "Petropavlovsk-Ka", false}};
  // Each case builds a new window from the changed settings, then checks both controls.
  for (const auto& c : cases) {
    player.settings.passportNick = c.nick;
    player.settings.city = c.city;
    auto window = player.Window();
    EXPECT_EQ(window->findChild<QLineEdit*>("EditMessage")->isEnabled(), c.enabled)
        << c.nick << " / " << c.city;
    EXPECT_EQ(window->findChild<QPushButton*>("ButtonSend")->isEnabled(), c.enabled);
  }
}

// A port that was listening and is then closed gives a club address that refuses connections. The
// window reports ReadFailed and has null bands, not the empty list a live club gives. Return then
// raises the "UnableToSend" box, and the typed text is kept.
TEST(ChatWindowDeadClub, ShowsNoConnectAndCannotSend) {
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const std::string club = "http://127.0.0.1:" + std::to_string(probe.serverPort());
  probe.close();
  Player anna(club, "Anna", "Omsk", 'W');
  auto window = anna.Window();
  EXPECT_TRUE(window->ReadFailed());
  EXPECT_FALSE(window->Bands());
  QString told;
  ModalAnswerer answer("UnableToSend", [&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  });
  window->show();
  auto* field = window->findChild<QLineEdit*>("EditMessage");
  field->setText("hello");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(told, "Unable to send a message!");
  EXPECT_EQ(field->text(), "hello") << "the message stays to be sent again";
}

}  // namespace
}  // namespace klondar::table
