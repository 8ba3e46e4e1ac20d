// The chat and the news against a real klondar-server: two players post and see each
// other's messages as new, what they type is stored in its wire form, the news sign follows
// the page's number, and a dead club finds nothing new and forgets nothing seen.
#include "online/chat_news.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <filesystem>

#include "online/chat_text.h"
#include "running_server.h"

namespace klondar::online {
namespace {

using server::testing::RunningServer;

// One player's game: its own shared folder and its own exchange with the club.
struct Player {
  Player(const std::string& club, ChatSender who)
      : sender(std::move(who)),
        service(club, web),
        chat(shared.path().toStdString(), service, EndpointUrl(club, Endpoint::kNews)) {}

  QTemporaryDir shared;
  ChatSender sender;
  WebExchange web;
  ClubService service;
  ChatNews chat;
};

class ChatNewsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(server_.Port(), 0) << server_.Log().toStdString(); }

  std::string Club() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }
  void PutNews(const QByteArray& page) {
    QFile news(QDir(data_.path()).filePath("news.html"));
    ASSERT_TRUE(news.open(QIODevice::WriteOnly));
    news.write(page);
  }

  QTemporaryDir data_;
  RunningServer server_{data_.path(), {"--chat-pause", "0"}};
};

TEST_F(ChatNewsTest, TwoPlayersPostConsecutiveMessagesAndSeeTheOthersAsNew) {
  Player anna(Club(), {"Anna", "Томск", "1-001", 'W'});
  Player boris(Club(), {"Boris", "Omsk", "1-016", 'M'});

  // Missing chat files are created: nothing in the store is new yet.
  EXPECT_FALSE(anna.chat.CheckChat());
  EXPECT_EQ(anna.chat.lastChatSeen, 1);
  EXPECT_TRUE(std::filesystem::exists(anna.shared.path().toStdString() + "/VelChatVel.ini"));
  EXPECT_FALSE(boris.chat.CheckChat());

  ASSERT_TRUE(anna.chat.SendChatMessage(ChatWireText("Hello world"), anna.sender,
                                        ChatStamp("23:05", "12.12.2026", "Klondar-Duo")));
  EXPECT_EQ(anna.chat.lastChatSeen, 1);
  EXPECT_FALSE(anna.chat.CheckChat()) << "one's own message is not new";
  // Message 1 is what a new chat file counts as seen; the second is new to Anna.
  ASSERT_TRUE(boris.chat.SendChatMessage(ChatWireText("Who#are?you"), boris.sender,
                                         ChatStamp("23:06", "12.12.2026", "Klondar-Duo")));
  EXPECT_EQ(boris.chat.lastChatSeen, 2);
  EXPECT_TRUE(anna.chat.CheckChat());
  EXPECT_EQ(anna.chat.newestChat, 2);
  EXPECT_FALSE(boris.chat.CheckChat());

  const std::optional<std::vector<TVelRecord>> messages = anna.chat.ReadMessages();
  ASSERT_TRUE(messages);
  ASSERT_EQ(messages->size(), 2u);
  const TVelRecord& newest = messages->front();
  EXPECT_EQ(newest.Score, 2);
  EXPECT_EQ(newest.Nick, "Boris");
  EXPECT_EQ(newest.City, "Omsk");
  EXPECT_EQ(newest.Country, "1-016");
  EXPECT_EQ(newest.R07, "M");
  EXPECT_EQ(newest.R08, "5.7f");
  EXPECT_EQ(newest.R09, "23:06_12.12.2026_Klondar-Duo");
  EXPECT_EQ(newest.R10, "Who_are_you");
  EXPECT_EQ(messages->back().R10, "Hello_world");
  EXPECT_EQ(messages->back().City, "Томск");
  EXPECT_EQ(ShownChatText(messages->back().R10), "Hello world");

  // Opening the window writes what is known as seen; closing it counts every message read.
  ASSERT_TRUE(anna.chat.WriteChatFile().ok);
  EXPECT_EQ(ReadChatFile(anna.shared.path().toStdString()).seen, 2);
  EXPECT_EQ(anna.chat.lastChatSeen, 1) << "the window still marks what was new";
  anna.chat.ChatClosed();
  EXPECT_EQ(anna.chat.lastChatSeen, 2);
  EXPECT_FALSE(anna.chat.CheckChat());
}

TEST_F(ChatNewsTest, TheNewsSignFollowsThePagesNumberOnly) {
  Player anna(Club(), {"Anna", "Omsk", "1-001", 'W'});
  ChatNews& chat = anna.chat;
  EXPECT_FALSE(chat.CheckNews()) << "the club's first page is number 0";

  PutNews("<html><body><h1>Tournament on Sunday</h1><p>Come and play!</p></body></html>");
  EXPECT_FALSE(chat.CheckNews()) << "no marker: no news";
  EXPECT_EQ(chat.latestNews, 0);

  PutNews("<html><!-- VelNews00003 --><p>Новости</p><!-- VelNews00009 --></html>");
  EXPECT_TRUE(chat.CheckNews());
  EXPECT_EQ(chat.latestNews, 3);
  ASSERT_TRUE(chat.NewsOpened().ok);
  EXPECT_FALSE(chat.CheckNews()) << "seen once opened";
  PutNews("<html><!-- VelNews00004 --></html>");
  EXPECT_TRUE(chat.CheckNews());
}

TEST(ChatNewsDeadClub, FindsNothingNewForgetsNothingSeenAndCannotSend) {
  // A port that was free: nobody answers there.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const std::string club = "http://127.0.0.1:" + std::to_string(probe.serverPort());
  probe.close();

  QTemporaryDir shared;
  ASSERT_TRUE(WriteChatFile(shared.path().toStdString(), {40, false, true}).ok);
  ASSERT_TRUE(WriteNewsFile(shared.path().toStdString(), 7).ok);
  WebExchange web;
  ClubService service(club, web);
  ChatNews chat(shared.path().toStdString(), service, EndpointUrl(club, Endpoint::kNews));
  EXPECT_FALSE(chat.CheckChat());
  EXPECT_TRUE(chat.chatAutoOpen);
  EXPECT_FALSE(chat.ReadMessages());
  EXPECT_FALSE(chat.CheckNews());
  EXPECT_FALSE(chat.SendChatMessage("hi", {"Anna", "Omsk", "1-001", 'W'}, "stamp"));
  ASSERT_TRUE(chat.WriteChatFile().ok);
  EXPECT_EQ(ReadChatFile(shared.path().toStdString()).seen, 40);
  ASSERT_TRUE(chat.NewsOpened().ok);
  EXPECT_EQ(ReadNewsFile(shared.path().toStdString()), 7);
}

}  // namespace
}  // namespace klondar::online
