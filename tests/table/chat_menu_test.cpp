// The chat and the news from the main window against a real klondar-server: the menu's
// signs after the checks on entering it, the news opened in the browser, the chat opened
// from the popup, the panel of the large window, the chat switched off by the club, the
// news page without its marker, and the chat window opening by itself during a game.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <fstream>

#include "gui_driver.h"
#include "online/chat_text.h"
#include "running_server.h"
#include "table/dialogs/chat_window.h"
#include "table/look/gif_player.h"

namespace klondar::table::testing {
namespace {

using server::testing::RunningServer;

// Takes the addresses the window opens in the browser.
class Browser : public QObject {
  Q_OBJECT

 public:
  // Registers this object as the handler for "http" addresses, so whatever the window opens lands
  // in Open instead of a real browser. The destructor removes the handler so later tests are not
  // affected. Addresses with any other scheme are not caught.
  Browser() { QDesktopServices::setUrlHandler("http", this, "Open"); }
  ~Browser() override { QDesktopServices::unsetUrlHandler("http"); }
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};

// Each test gets a fresh server over data_ and a home_ folder whose "game" subfolder holds the
// club address. The chat and news files are read from Shared(), the parent of that folder.
class ChatMenu : public ::testing::Test {
 protected:
  // Every test starts a server this way. A test needing other server options calls Start again,
  // and the new server replaces the first one through server_.
  void SetUp() override { Start({"--chat-pause", "0"}); }

  void Start(const QStringList& options) {
    server_ = std::make_unique<RunningServer>(data_.path(), options);
    // A port of 0 means the server did not come up, so its log is printed with the failure.
    ASSERT_NE(server_->Port(), 0) << server_->Log().toStdString();
    std::filesystem::create_directories(Game());
    // The address file names this run's port, so a window opened on Game() talks to this server.
    // Calling Start again rewrites it with the new port.
    std::ofstream(Game() / online::kClubAddressFileName)
        << "http://127.0.0.1:" << server_->Port() << "\n";
    // The default page carries news number 2. The tests expect it to be pending on a fresh window
    // because none has been seen yet.
    PutNews("<html><!-- VelNews00002 --><p>Sunday tournament</p></html>");
  }

  std::filesystem::path Shared() const { return home_.path().toStdString(); }
  std::filesystem::path Game() const { return Shared() / "game"; }
  void PutNews(const QByteArray& page) {
    QFile news(QDir(data_.path()).filePath("news.html"));
    ASSERT_TRUE(news.open(QIODevice::WriteOnly));
    news.write(page);
  }
  // Posts as a separate client with its own temporary folder, so posting never touches the
  // window's chat file in Shared().
  void Post(const char* nick, const char* text) {
    online::WebExchange web;
    online::ClubService club("http://127.0.0.1:" + std::to_string(server_->Port()), web);
    QTemporaryDir own;
    online::ChatNews poster(own.path().toStdString(), club, "");
    ASSERT_TRUE(poster.SendChatMessage(online::ChatWireText(text), {nick, "Omsk", "1-001", 'M'},
                                       "12:00_12.12.2026_Klondar-Duo"));
  }
  // Fires TimerNews's timeout directly, as many times as asked, with no real waiting. The tests
  // count these ticks exactly: a chat read on every 90th tick, and a news read every third.
  static void Tick(TForm1& window, int times) {
    auto* timer = window.findChild<QTimer*>("TimerNews");
    for (int i = 0; i < times; ++i) QMetaObject::invokeMethod(timer, "timeout");
  }
  // Returns null when the window has no child of that name.
  static GifPlayer* Sign(TForm1& window, const char* name) {
    return window.findChild<GifPlayer*>(name);
  }

  QTemporaryDir data_, home_;
  std::unique_ptr<RunningServer> server_;
};

TEST_F(ChatMenu, SignsOnTheMenuUntilTheNewsAndTheChatAreOpened) {
  Post("Boris", "first");
  Post("Boris", "second message");
  Browser browser;
  auto window = OpenClubWindow(Game(), 3);
  ASSERT_TRUE(window);
  // A new chat file counts message 1 as seen; the news page is number 2, none seen.
  EXPECT_TRUE(window->ChatAndNews().newsPending);
  EXPECT_TRUE(window->ChatAndNews().chatPending);
  EXPECT_EQ(online::ReadChatFile(Shared()).seen, 1);
  GifPlayer* news = Sign(*window, "RxGIFAnNews");
  GifPlayer* chat = Sign(*window, "RxGIFAnChat");
  EXPECT_TRUE(news->isVisible() && news->Running());
  EXPECT_TRUE(chat->isVisible() && chat->Running());
  EXPECT_FALSE(window->findChild<QLabel*>("ImNews")->isVisible()) << "small window: signs only";
  // Neither sign may cover any visible button of the small menu.
  for (GifPlayer* sign : {news, chat}) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (button->isVisible()) {
        EXPECT_FALSE(sign->geometry().intersects(button->geometry()))
            << button->objectName().toStdString();
      }
    }
  }

  // Clicking the news sign opens /news and records page 2 as read. Only the news sign goes away.
  QTest::mouseClick(news, Qt::LeftButton);
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened[0].path(), "/news");
  EXPECT_EQ(online::ReadNewsFile(Shared()), 2);
  EXPECT_FALSE(news->isVisible());
  EXPECT_TRUE(chat->isVisible());

  int shownBands = -1;
  bool newestUnseen = false;
  // Records how many bands the chat window shows and whether the first band is marked unseen, then
  // closes it.
  ModalAnswerer answer("TFormChat", [&](QWidget* dialog) {
    auto* form = static_cast<TFormChat*>(dialog);
    shownBands = static_cast<int>(form->Bands()->size());
    newestUnseen = form->Bands()->front().unseen;
    form->reject();
  });
  ChoosePopupItem(*window, QPoint(20, 20), "Chat");
  ASSERT_TRUE(WaitFor([&] { return answer.Answered() == 1; }, 5000));
  EXPECT_EQ(shownBands, 2);
  EXPECT_TRUE(newestUnseen) << "the window marks what was new when it opened";
  EXPECT_FALSE(window->ChatAndNews().chatPending);
  EXPECT_EQ(window->ChatAndNews().lastChatSeen, 2);
  EXPECT_EQ(online::ReadChatFile(Shared()).seen, 2);
  EXPECT_FALSE(chat->isVisible());

  // Back at the menu from a game: nothing new, no sign.
  ASSERT_EQ(EnterAsNewPlayer(*window, "Anna"), 1);
  EXPECT_FALSE(chat->isVisible());
}

TEST_F(ChatMenu, ANewsPageWithoutItsMarkerNeverRaisesTheSign) {
  PutNews("<html><p>VelNew 00009, Vel News 12345</p></html>");
  auto window = OpenClubWindow(Game(), 3);
  ASSERT_TRUE(window);
  // Nine ticks cover several news reads, yet a page with a misspelled marker never counts as news.
  Tick(*window, 9);
  EXPECT_FALSE(window->ChatAndNews().newsPending);
  EXPECT_FALSE(Sign(*window, "RxGIFAnNews")->isVisible());
  // The page gets its number: the next third tick sees it.
  PutNews("<html><!-- VelNews00001 --></html>");
  Tick(*window, 2);
  EXPECT_FALSE(window->ChatAndNews().newsPending);
  Tick(*window, 1);
  EXPECT_TRUE(window->ChatAndNews().newsPending);
  EXPECT_TRUE(Sign(*window, "RxGIFAnNews")->isVisible());
}

TEST_F(ChatMenu, TheLargeMenuShowsThePanelWithBothSigns) {
  auto window = OpenClubWindow(Game(), 3);
  ASSERT_TRUE(window);
  storage::Settings settings = QuickGameSettings();
  settings.windowSize = static_cast<int>(WindowSize::kLarge);
  window->UseSettings(settings);
  // Without reaching kNewsPanelScale the window would keep the small layout, and the panel checks
  // below would not apply.
  ASSERT_GE(window->Geometry().s, kNewsPanelScale);
  auto* panel = window->findChild<QLabel*>("ImNews");
  GifPlayer* news = Sign(*window, "RxGIFAnNews");
  GifPlayer* chat = Sign(*window, "RxGIFAnChat");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->geometry().contains(news->geometry()));
  EXPECT_TRUE(panel->geometry().contains(chat->geometry()));
  EXPECT_TRUE(news->isVisible() && news->Running()) << "news number 2 not seen";
  EXPECT_TRUE(chat->isVisible());
  // The fixture posted nothing here, so the chat sign shows but does not animate.
  EXPECT_FALSE(chat->Running()) << "nothing new in the chat: the sign stands";
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->isVisible()) {
      EXPECT_FALSE(panel->geometry().intersects(button->geometry()))
          << button->objectName().toStdString();
    }
  }
  // The panel must lie wholly inside the window and stay clear of ImRadio as well as the buttons.
  EXPECT_TRUE(window->rect().contains(panel->geometry()));
  EXPECT_FALSE(panel->geometry().intersects(window->findChild<QWidget*>("ImRadio")->geometry()));
}

TEST_F(ChatMenu, AChatTheClubSwitchedOffIsOnlyAnnounced) {
  // Replaces the fixture's server with one whose chat is paused. It uses the same data folder and
  // a rewritten address file.
  Start({"--chat-paused", "yes", "--chat-pause", "0"});
  auto window = OpenClubWindow(Game(), 3);
  ASSERT_TRUE(window);
  window->StartOnline();
  QString told;
  ModalAnswerer notice("ChatUnavailable", [&](QWidget* box) {
    told = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  });
  ModalAnswerer chat("TFormChat", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  ChoosePopupItem(*window, QPoint(20, 20), "Chat");
  ASSERT_TRUE(WaitFor([&] { return notice.Answered() == 1; }, 5000));
  EXPECT_EQ(told, "Chat is temporarily unavailable!");
  // A count of zero means the chat window itself never opened, only the notice.
  EXPECT_EQ(chat.Answered(), 0);
  // Nor does a new message raise the sign of a chat that cannot be opened.
  Post("Boris", "hello");
  Post("Boris", "anybody?");
  // Ninety ticks include one chat read, yet the two new messages raise nothing.
  Tick(*window, 90);
  EXPECT_FALSE(window->ChatAndNews().chatPending);
  EXPECT_FALSE(Sign(*window, "RxGIFAnChat")->isVisible());
}

TEST_F(ChatMenu, DuringAGameANewMessageOpensTheChatWhenAsked) {
  ASSERT_TRUE(online::WriteChatFile(Shared(), {0, false, true}).ok);
  auto window = OpenClubWindow(Game(), 3);
  ASSERT_TRUE(window);
  ASSERT_EQ(EnterAsNewPlayer(*window, "Anna"), 1);
  // Waits until the dealing step is over, so the ticks below reach an idle table.
  ASSERT_TRUE(WaitFor([&] { return !window->StepRunning(); }));
  ModalAnswerer chat("TFormChat", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  Tick(*window, 90);
  EXPECT_EQ(chat.Answered(), 0) << "nothing new yet";
  Post("Boris", "anyone for a game?");
  // The tick counter carries on from the earlier 90. After 179 ticks in all, the posted message is
  // still unread, and the 180th tick reads it.
  Tick(*window, 89);
  EXPECT_FALSE(window->ChatAndNews().chatPending) << "the chat is read every 90th tick";
  Tick(*window, 1);
  ASSERT_TRUE(WaitFor([&] { return chat.Answered() == 1; }, 5000));
  // The chat opens over the game; the window stays on the table.
  EXPECT_EQ(window->CurrentScreen(), Screen::kTable);
  // Only one message was posted, so having seen message 1 means it was read.
  EXPECT_EQ(window->ChatAndNews().lastChatSeen, 1);
}

}  // namespace
}  // namespace klondar::table::testing

#include "chat_menu_test.moc"
