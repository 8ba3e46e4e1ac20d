// The two small files through which the maker's games installed side by side share what the
// player has seen of the chat and the news. They live in the folder above the program
// folder, one value a line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "storage/atomic_write.h"

namespace klondar::online {

inline constexpr const char* kChatFileName = "VelChatVel.ini";
inline constexpr const char* kNewsFileName = "VelNewsVel.ini";

// "VelChatVel.ini": the newest message seen, then "1"/"0" for the two options.
struct ChatFile {
  std::int32_t seen = 1;
  bool lastAtBottom = false;
  bool autoOpen = false;
};

// The file's text (LF or CR LF lines): nothing when its first line is no number. A second
// or third line that is not "1" counts as off.
std::optional<ChatFile> ParseChatFile(std::string_view text);
std::string FormatChatFile(const ChatFile& file);
// The news file's text: its first line's number, 0 when it is none.
std::int32_t ParseNewsFile(std::string_view text);

// The file's values; a missing file, or one whose first line is no number, is written anew
// with the defaults ("1", "0", "0"), which are returned.
ChatFile ReadChatFile(const std::filesystem::path& sharedFolder);
storage::WriteResult WriteChatFile(const std::filesystem::path& sharedFolder, const ChatFile& file);

// "VelNewsVel.ini": the last news number seen; 0 when the file is missing or its first line
// is no number.
std::int32_t ReadNewsFile(const std::filesystem::path& sharedFolder);
storage::WriteResult WriteNewsFile(const std::filesystem::path& sharedFolder, std::int32_t seen);

// The running number of the news page: the 5 characters after its first "VelNews" as a
// decimal number; 0 when there is no marker or they are not 5 digits.
std::int32_t NewsNumber(std::string_view page);

}  // namespace klondar::online
