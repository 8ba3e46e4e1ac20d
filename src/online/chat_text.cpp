/*
 * Builds the wire form of chat messages and stamps by walking the text one UTF-8 character at a
 * time. Each character that AllowedFieldCharacter accepts is kept, and so is any single byte found
 * in the given extras. Every other character becomes one "_". ShownChatText then turns every "_"
 * into a space.
 */
#include "chat_text.h"

#include <algorithm>

#include "account_fields.h"

namespace klondar::online {

namespace {

// The length of the UTF-8 character starting text; 0 when it starts no valid character.
std::size_t CharacterLength(std::string_view text) {
  // Expects text not to be empty. A continuation byte, C0, C1 or F5 to FF as the lead byte, or a
  // sequence that is cut short or has a bad follow-up byte, gives 0.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Every character outside the passport's set and extra becomes "_".
std::string Replaced(std::string_view utf8, std::string_view extra) {
  std::string wire;
  while (!utf8.empty()) {
    const std::size_t length = CharacterLength(utf8);
    // A byte that starts no valid character is consumed alone, so it becomes exactly one "_" and
    // the walk resumes at the next byte.
    const std::size_t taken = std::max<std::size_t>(length, 1);
    const std::string_view character = utf8.substr(0, taken);
    const bool kept = length != 0 && (AllowedFieldCharacter(character) ||
                                      (length == 1 && extra.find(character[0]) != extra.npos));
    wire += kept ? std::string(character) : "_";
    utf8.remove_prefix(taken);
  }
  return wire;
}

}  // namespace

std::string ChatWireText(std::string_view utf8) { return Replaced(utf8, {}); }

std::string ShownChatText(std::string_view wire) {
  std::string shown(wire);
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

std::string ChatStamp(std::string_view time, std::string_view date, std::string_view programName) {
  // The clock's and calendar's separators stay readable.
  constexpr std::string_view kSeparators = ":/";
  return Replaced(time, kSeparators) + "_" + Replaced(date, kSeparators) + "_" +
         ChatWireText(programName);
}

}  // namespace klondar::online
