#include "chat_news.h"

#include <algorithm>

namespace klondar::online {

bool ChatNews::CheckChat() {
  const ChatFile file = ReadChatFile(shared_);
  lastChatSeen = file.seen;
  chatLastAtBottom = file.lastAtBottom;
  chatAutoOpen = file.autoOpen;
  // A store that cannot be read keeps the newest number known: the chat file, written from
  // it when the window opens, must not forget what was seen.
  ReadMessages();
  return lastChatSeen < newestChat;
}

bool ChatNews::CheckNews() {
  const std::int32_t seen = ReadNewsFile(shared_);
  const std::optional<QByteArray> page = web_.GetPage(QString::fromStdString(newsUrl_));
  latestNews = page ? NewsNumber(QString::fromUtf8(*page).toStdString()) : 0;
  return seen < latestNews;
}

std::optional<std::vector<TVelRecord>> ChatNews::ReadMessages() {
  std::optional<std::vector<TVelRecord>> messages = club_.ReadRecords(kChatTable);
  if (messages && !messages->empty()) newestChat = messages->front().Score;
  return messages;
}

bool ChatNews::SendChatMessage(const std::string& wireText, const ChatSender& sender,
                               const std::string& stamp) {
  const std::optional<std::vector<TVelRecord>> messages = club_.ReadRecords(kChatTable);
  if (!messages) return false;
  const std::int32_t next = (messages->empty() ? 0 : messages->front().Score) + 1;
  RecordToWrite record;
  record.table = kChatTable;
  record.nick = sender.nick;
  record.city = sender.city;
  record.country = sender.region;
  record.sex = sender.sex;
  record.score = next;
  record.r9 = stamp;
  record.r10 = wireText;
  if (!club_.WriteRecord(record)) return false;
  newestChat = std::max(newestChat, next);
  lastChatSeen = std::max(lastChatSeen, next);
  WriteChatFile();
  return true;
}

storage::WriteResult ChatNews::WriteChatFile() {
  ChatFile file;
  file.seen = std::max(newestChat, lastChatSeen);
  file.lastAtBottom = chatLastAtBottom;
  file.autoOpen = chatAutoOpen;
  return online::WriteChatFile(shared_, file);
}

storage::WriteResult ChatNews::NewsOpened() {
  newsPending = false;
  // A page that could not be read counts 0: what was seen before stays seen.
  return WriteNewsFile(shared_, std::max(latestNews, ReadNewsFile(shared_)));
}

void ChatNews::ChatClosed() { lastChatSeen = std::max(lastChatSeen, newestChat); }

}  // namespace klondar::online
