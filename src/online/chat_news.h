// The chat and the news of the club: what the player has seen of each (shared with the
// maker's other games through the files of the shared folder), the checks for something
// new, the chat's ten newest messages and the sending of a message. No window: the menu's
// signs and the chat window show what this holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chat_news_files.h"
#include "club_service.h"

namespace klondar::online {

// Who sends: the passport's nick, city, region code and sex.
struct ChatSender {
  std::string nick, city, region;
  char sex = 'M';
};

class ChatNews {
 public:
  // sharedFolder: the folder above the program folder. newsUrl: the news page, fetched with
  // an exchange of its own that tells busy when it starts and ends.
  ChatNews(std::filesystem::path sharedFolder, ClubService& club, std::string newsUrl,
           std::function<void(bool)> busy = {})
      : shared_(std::move(sharedFolder)),
        club_(club),
        web_(std::move(busy)),
        newsUrl_(std::move(newsUrl)) {}

  // Reads the chat file (created when missing) and the newest message's number; true when a
  // message is newer than the one seen. A failed read finds nothing new.
  bool CheckChat();
  // Reads the last news seen and the news page's number; true when the page's is newer.
  bool CheckNews();

  // The ten newest messages, newest first, as the store gives them; nothing when the store
  // cannot be read. The newest number is taken from them.
  std::optional<std::vector<TVelRecord>> ReadMessages();
  // The message text (UTF-8) and the stamp, both in their wire form, sent under the sender's
  // passport as the message after the newest one; on success the player has seen up to it.
  bool SendChatMessage(const std::string& wireText, const ChatSender& sender,
                       const std::string& stamp);

  // The chat file from what is known now: the seen number never goes back.
  storage::WriteResult WriteChatFile();
  // The news page opened: its number counts as seen (a lower one never replaces the seen).
  storage::WriteResult NewsOpened();
  // The chat window closed: every message read counts as seen.
  void ChatClosed();

  std::int32_t newestChat = 0;
  std::int32_t lastChatSeen = 0;
  bool chatPending = false;
  bool chatLastAtBottom = false;
  bool chatAutoOpen = false;
  std::int32_t latestNews = 0;
  bool newsPending = false;

 private:
  std::filesystem::path shared_;
  ClubService& club_;
  WebExchange web_;
  std::string newsUrl_;
};

}  // namespace klondar::online
