// The chat's texts as they travel and as they are shown: a message or stamp carries only the
// characters the passport takes, a space travelling as "_" and every "_" shown as a space.
#pragma once

#include <string>
#include <string_view>

namespace klondar::online {

// The longest message the chat's field takes, in characters.
inline constexpr int kChatMessageLength = 80;

// utf8 with every character outside the passport's set (spaces included, and any byte that
// is no UTF-8 character) replaced by "_", one "_" per character.
std::string ChatWireText(std::string_view utf8);

// A message or stamp as the chat window shows it: every "_" a space.
std::string ShownChatText(std::string_view wire);

// time + "_" + date + "_" + programName, each part in its wire form; the time and the date
// keep their ":" and "/" as well.
std::string ChatStamp(std::string_view time, std::string_view date, std::string_view programName);

}  // namespace klondar::online
