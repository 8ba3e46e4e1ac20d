// Screenshots of the chat window with messages from a klondar-server this program starts,
// written by players of several countries, some of them not yet seen.
//   chat_screenshots OUTDIR
// Writes OUTDIR/chat-small-en.png and chat-small-ru.png (the smallest window), and
// chat-large-en.png and chat-large-ru.png (a large window, the newest message at the bottom),
// and the menu with the signs of unseen news and messages: menu-signs-small.png beside the
// buttons, menu-signs-large.png on the news panel. Runs offscreen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>

#include "online/chat_news.h"
#include "online/chat_text.h"
#include "running_server.h"
#include "screenshot_driver.h"
#include "table/dialogs/chat_window.h"
#include "table/look/words.h"

namespace {

using namespace klondar;

struct Post {
  online::ChatSender sender;
  const char* time;
  const char* text;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: chat_screenshots OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QTemporaryDir data, shared;
  server::testing::RunningServer server(data.path(), {"--chat-pause", "0"});
  if (server.Port() == 0) {
    std::fprintf(stderr, "no server: %s\n", qPrintable(server.Log()));
    return 1;
  }
  const std::string club = "http://127.0.0.1:" + std::to_string(server.Port());
  online::WebExchange web;
  online::ClubService service(club, web);
  online::ChatNews chat(shared.path().toStdString(), service,
                        online::EndpointUrl(club, online::Endpoint::kNews));

  const Post posts[] = {
      {{"Boris", "Omsk", "1-001", 'M'}, "18:02", "Good evening, everybody!"},
      {{"Anna", "Томск", "1-001", 'W'}, "18:05", "Привет! Кто сыграет со мной в турнире?"},
      {{"Klaus", "Berlin", "1-016", 'M'},
       "18:11",
       "Hallo aus Berlin. Is the tournament on tonight?"},
      {{"Marie", "Lyon", "1-015", 'W'}, "18:20", "Bonsoir ! Table 3 is free."},
      {{"Boris", "Omsk", "1-001", 'M'}, "18:21", "Thanks Marie, I'll take it (seat 2)."},
      {{"Kenji", "Osaka", "2-020", 'M'}, "18:40", "Hello from Japan, 5 games won in a row!"},
      {{"Ola", "Oslo", "1-035", 'W'}, "18:44", "Congratulations Kenji!"},
      {{"Anna", "Томск", "1-001", 'W'}, "19:02", "Сегодня взяла 301 очко за шесть сдач :)"},
      {{"Pedro", "Lima", "4-010", 'M'},
       "19:15",
       "Hola! Who else waits for the trump seven to swap it for the turned-up card?"},
      {{"Klaus", "Berlin", "1-016", 'M'}, "19:30", "Good night, see you tomorrow."},
      {{"Marie", "Lyon", "1-015", 'W'}, "19:31", "Bonne nuit !"},
  };
  for (const Post& post : posts) {
    if (!chat.SendChatMessage(online::ChatWireText(post.text), post.sender,
                              online::ChatStamp(post.time, "12.12.2026", "Klondar-Duo"))) {
      std::fprintf(stderr, "could not post: %s\n", qPrintable(server.Log()));
      return 1;
    }
  }

  storage::Settings settings;
  settings.passportNick = "Marie";
  settings.city = "Lyon";
  const struct {
    const char* size;
    double scale;
    bool bottom;
  } shots[] = {{"small", 1.0, false}, {"large", 2.0, true}};
  for (const auto& shot : shots) {
    for (const int language : {0, 1}) {
      table::SetLanguage(language);
      // The last three messages are new to the player.
      chat.lastChatSeen = 8;
      chat.chatLastAtBottom = shot.bottom;
      table::TFormChat window(chat, settings, shot.scale, 2, nullptr, nullptr);
      window.show();
      QApplication::processEvents();
      const QString path =
          out + "/chat-" + shot.size + "-" + (language == 0 ? "en" : "ru") + ".png";
      if (!table::testing::SavePicture(window.grab(), path)) return 1;
    }
  }

  // The menu of a game whose chat file saw message 8, with the club's news page at number 3.
  QFile news(QDir(data.path()).filePath("news.html"));
  if (!news.open(QIODevice::WriteOnly)) return 1;
  news.write("<html><!-- VelNews00003 --></html>");
  news.close();
  table::SetLanguage(0);
  const std::filesystem::path game = std::filesystem::path(shared.path().toStdString()) / "game";
  std::filesystem::create_directories(game);
  std::ofstream(game / online::kClubAddressFileName) << club << "\n";
  if (!online::WriteChatFile(shared.path().toStdString(), {8, false, false}).ok) return 1;
  for (const auto& [size, name] : {std::pair{table::WindowSize::kSmall, "small"},
                                   std::pair{table::WindowSize::kLarge, "large"}}) {
    if (!table::PrepareClubFiles(game, nullptr).usable) return 1;
    table::TForm1 window(table::TableOptions{}, game, 5);
    storage::Settings settings = table::testing::QuickGameSettings();
    settings.windowSize = static_cast<int>(size);
    window.UseSettings(settings);
    window.show();
    QTest::keyClick(&window, Qt::Key_Space);
    table::testing::WaitFor([] { return false; }, 300);
    if (!table::testing::SavePicture(window.grab(), out + "/menu-signs-" + name + ".png")) return 1;
  }
  return 0;
}
