/*
 * Reads and writes the chat and news files of the shared folder, and reads the news page's running
 * number. Both readers get the text through Contents, split it with Lines and parse the first line
 * with Number. Contents gives nothing for a file that cannot be read or exceeds kLargestFile
 * bytes. The chat reader writes fresh defaults when its first line yields no number.
 */
#include "chat_news_files.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "storage/file_read.h"

namespace klondar::online {

namespace {

// Both files hold a few short lines; anything larger is not one of them.
constexpr std::size_t kLargestFile = 4096;

// Splits on LF and drops every CR, so "5\r\n1\r\n" gives "5" and "1". Empty lines in the middle
// are kept, and a last line without LF is kept only when it is not empty.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The file's text; empty when it is missing, unreadable or too large to be one of these.
std::string Contents(const std::filesystem::path& file) {
  // Anything but a full read counts as empty text, which both parsers treat as having no number.
  const storage::FileBytes read = storage::ReadSmallFile(file, kLargestFile);
  return read.status == storage::ReadStatus::kRead ? read.bytes : std::string();
}

std::optional<std::int32_t> Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::int32_t value = 0;
  // Succeeds only when from_chars consumes the whole trimmed text: "7x", "-3" and values beyond
  // int32 give nothing, while " 12\t" gives 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<ChatFile> ParseChatFile(std::string_view text) {
  const std::vector<std::string> lines = Lines(text);
  const std::optional<std::int32_t> seen = lines.empty() ? std::nullopt : Number(lines[0]);
  if (!seen) return std::nullopt;
  ChatFile file;
  file.seen = *seen;
  // Comparing the optional with 1 makes a line that is no number count as off, while "01" parses
  // as 1 and counts as on.
  file.lastAtBottom = lines.size() > 1 && Number(lines[1]) == 1;
  file.autoOpen = lines.size() > 2 && Number(lines[2]) == 1;
  return file;
}

std::string FormatChatFile(const ChatFile& file) {
  return std::to_string(file.seen) + "\r\n" + (file.lastAtBottom ? "1" : "0") + "\r\n" +
         (file.autoOpen ? "1" : "0") + "\r\n";
}

std::int32_t ParseNewsFile(std::string_view text) {
  const std::vector<std::string> lines = Lines(text);
  return lines.empty() ? 0 : Number(lines[0]).value_or(0);
}

ChatFile ReadChatFile(const std::filesystem::path& sharedFolder) {
  if (const std::optional<ChatFile> file = ParseChatFile(Contents(sharedFolder / kChatFileName))) {
    return *file;
  }
  // The defaults are returned whether or not writing them succeeded.
  const ChatFile fresh;
  WriteChatFile(sharedFolder, fresh);
  return fresh;
}

storage::WriteResult WriteChatFile(const std::filesystem::path& sharedFolder,
                                   const ChatFile& file) {
  return storage::ReplaceFile(sharedFolder / kChatFileName, FormatChatFile(file));
}

std::int32_t ReadNewsFile(const std::filesystem::path& sharedFolder) {
  return ParseNewsFile(Contents(sharedFolder / kNewsFileName));
}

storage::WriteResult WriteNewsFile(const std::filesystem::path& sharedFolder, std::int32_t seen) {
  return storage::ReplaceFile(sharedFolder / kNewsFileName, std::to_string(seen) + "\r\n");
}

std::int32_t NewsNumber(std::string_view page) {
  constexpr std::string_view kMarker = "VelNews";
  constexpr std::size_t kDigits = 5;
  const std::size_t at = page.find(kMarker);
  if (at == std::string_view::npos) return 0;
  // Only the first marker counts: "VelNews00042" gives 42, while fewer than 5 characters after it,
  // or any non-digit among them, gives 0.
  const std::string_view digits = page.substr(at + kMarker.size(), kDigits);
  if (digits.size() != kDigits) return 0;
  std::int32_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace klondar::online
