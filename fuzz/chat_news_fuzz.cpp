// The chat's and the news's readers on any bytes: a chat file taken is written as one that
// reads back the same, the news number is five digits at most, and a message in its wire
// form holds only the passport's characters, one for every character typed, and shows no
// "_".
#include "fuzz_check.h"
#include "online/account_fields.h"
#include "online/chat_news_files.h"
#include "online/chat_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace klondar::online;
  using klondar::fuzz::Require;
  const std::string_view text = klondar::fuzz::AsText(data, size);

  if (const std::optional<ChatFile> file = ParseChatFile(text)) {
    Require(file->seen >= 0, "a seen number is never negative");
    const std::optional<ChatFile> again = ParseChatFile(FormatChatFile(*file));
    Require(again && again->seen == file->seen && again->lastAtBottom == file->lastAtBottom &&
                again->autoOpen == file->autoOpen,
            "a written chat file reads back unchanged");
  }
  Require(ParseNewsFile(text) >= 0, "a news number seen is never negative");
  const std::int32_t number = NewsNumber(text);
  Require(number >= 0 && number <= 99999, "the news number has five digits at most");

  const std::string wire = ChatWireText(text);
  std::size_t at = 0;
  while (at < wire.size()) {
    const auto lead = static_cast<unsigned char>(wire[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    Require(at + length <= wire.size(), "the wire text is whole UTF-8");
    Require(AllowedFieldCharacter(wire.substr(at, length)),
            "only the passport's characters travel");
    at += length;
  }
  const std::string shown = ShownChatText(wire);
  Require(shown.find('_') == std::string::npos && shown.size() == wire.size(),
          "every _ shows as a space");
  return 0;
}
