/*
 * Converts between Settings and the 35-line settings file, plus the extra options file beside it.
 * ReadLines applies the lines in order and stops at the first one it refuses, so every later value
 * keeps its default. FormatSettings writes each value in a form ReadLines accepts, substituting
 * defaults for values it would refuse. LoadSettings and SaveSettings add the file access; each
 * tries a failed read or write a second time and handles the extra file after the main one.
 */
#include "storage/settings_file.h"

#include <array>
#include <optional>
#include <vector>

#include "storage/account_protection.h"
#include "storage/cp1251.h"
#include "storage/extra_settings.h"
#include "storage/file_read.h"
#include "storage/fixed_text.h"
#include "storage/settings_flags.h"

namespace klondar::storage {
namespace {

// Ours is about 400 bytes; anything far larger is not a settings file.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

constexpr char kGifOn = '\xE8';   // "и"
constexpr char kGifOff = '\xEB';  // "л"

using Lines = std::array<std::string_view, kSettingsLines + 1>;  // 1-based

// A text value of the file in UTF-8, or nothing when it holds a control character (the
// program never writes one; a stray CR or TAB means the line is not ours).
std::optional<std::string> TextValue(std::string_view raw) {
  if (HasControlByte(raw)) return std::nullopt;
  return Cp1251ToUtf8(raw);
}

std::optional<int> NumberIn(std::string_view raw, int lo, int hi) {
  // The range test runs on the 64-bit value before the cast, so a number too large for int is
  // refused rather than wrapped.
  const std::optional<std::int64_t> value = ParseDecimal(raw);
  if (!value || *value < lo || *value > hi) return std::nullopt;
  return static_cast<int>(*value);
}

// Continent digit 1..6, "-", a three-digit country number within the continent's table.
bool IsRegionCode(std::string_view code) {
  // Indexed by continent digit minus one: "3-035" passes (35 <= 35), "3-036" does not.
  static constexpr int kLastCountry[] = {48, 51, 35, 14, 23, 54};
  if (code.size() != 5 || code[0] < '1' || code[0] > '6' || code[1] != '-') return false;
  const std::optional<std::int64_t> country = ParseDigits(code.substr(2));
  return country && *country <= kLastCountry[code[0] - '1'];
}

// Applies the lines in order; returns the line at which reading stopped, 0 at the end.
int ReadLines(const Lines& line, Settings& s, bool& nameTaken) {
  // An empty flags line keeps every flag at its default but, unlike most lines, does not stop
  // reading.
  if (!line[2].empty()) ReadFlagsLine(line[2], s);

  const std::optional<int> deck = NumberIn(line[4], 0, kDeckStyleCount - 1);
  if (!deck) return 4;
  s.deckStyle = *deck;

  // Needs at least three characters: two digits of back set, then the always-one-back flag. For
  // example, "071" gives set 7 with one back; anything after the third character is ignored.
  if (line[6].size() <= 2) return 6;
  const std::optional<std::int64_t> backs = ParseDigits(line[6].substr(0, 2));
  if (!backs || *backs >= kBackSetCount) return 6;
  s.backSet = static_cast<int>(*backs);
  s.alwaysOneBack = line[6][2] == '1';

  ReadRuleLine(line[8], s.rules);

  for (int role = 0; role < 4; ++role) {
    const std::string_view raw = line[10 + role];
    const std::optional<std::string> name = TextValue(raw);
    // A font name shorter than two bytes stops reading, matching the minimum FileText enforces for
    // font names when writing.
    if (raw.size() < 2 || !name) return 10 + role;
    s.fonts[role].name = *name;
  }
  for (int role = 0; role < 4; ++role) {
    const std::optional<int> scale = NumberIn(line[14 + role], 50, 150);
    if (!scale) return 14 + role;
    s.fonts[role].scale = *scale;
  }

  // Heading lines are not compared with their text; only an empty heading stops reading.
  if (line[18].empty()) return 18;
  const std::optional<std::string> address = TextValue(line[19]);
  if (line[19].empty() || !address) return 19;
  s.duelAddress = *address;
  const std::optional<std::string> port = TextValue(line[20]);
  if (line[20].empty() || !port) return 20;
  s.duelPort = *port;
  if (line[21].empty()) return 21;
  // Two digits of kind 01..10 and a variant digit 0..6: for example, "023" gives kind 2, variant
  // 3.
  if (line[22].size() < 3) return 22;
  const std::optional<std::int64_t> kind = ParseDigits(line[22].substr(0, 2));
  const std::optional<std::int64_t> variant = ParseDigits(line[22].substr(2, 1));
  if (!kind || *kind < 1 || *kind > kBackgroundKinds || !variant ||
      *variant >= kBackgroundVariants) {
    return 22;
  }
  s.backgroundKind = static_cast<int>(*kind);
  s.backgroundVariant = static_cast<int>(*variant);

  if (line[23].empty()) return 23;
  const std::optional<std::string> name = TextValue(line[24]);
  if (line[24].empty() || !name) return 24;
  s.playerName = *name;
  // Records that the file supplied a name, so ReadSettingsText does not replace it with the
  // language's default.
  nameTaken = true;

  const std::optional<std::string> password = UnprotectAccountValue(line[26]);
  if (!password) return 26;
  s.accountPassword = *password;
  // The nick is cut to 12 bytes before the control check, so anything beyond them is ignored,
  // control bytes included.
  const std::optional<std::string> nick = TextValue(line[27].substr(0, 12));
  if (line[27].empty() || !nick) return 27;
  s.passportNick = *nick;
  // A five-character code that fails IsRegionCode keeps the default region but reading goes on;
  // any other length stops reading.
  if (line[28].size() != 5) return 28;
  if (IsRegionCode(line[28])) s.region = std::string(line[28]);
  const std::optional<std::string> city = TextValue(line[29].substr(0, 15));
  if (line[29].empty() || !city) return 29;
  s.city = *city;
  if (line[30].empty()) return 30;
  s.sex = line[30] == "W" ? 'W' : 'M';
  const std::optional<std::string> second = UnprotectAccountValue(line[31]);
  if (!second) return 31;
  s.accountSecondValue = *second;

  // The GIF flag line is never a stopping point: only an exact one-byte match of kGifOn turns
  // recording on, and anything else means off.
  s.gifRecording = line[33] == std::string_view(&kGifOn, 1);
  const std::optional<int> source = NumberIn(line[34], 1, 2);
  if (!source) return 34;
  s.gifSource = *source;
  const std::optional<int> delay = NumberIn(line[35], 10, 5000);
  if (!delay) return 35;
  s.gifDelayMs = *delay;
  return 0;
}

std::string DefaultName(const DefaultPlayerName& nameFor, int language) {
  // Without a callback the name falls back to "Mr.X", the same as the Settings default.
  return nameFor ? nameFor(language) : std::string("Mr.X");
}

int InRange(int value, int lo, int hi, int fallback) {
  return value >= lo && value <= hi ? value : fallback;
}

// A text value as the file holds it: cp1251, control characters turned into spaces, cut to
// `maxLength`; shorter than `minLength` (which the reader would refuse) gives `fallback`.
std::string FileText(std::string_view utf8, std::size_t minLength, std::string_view fallback,
                     std::size_t maxLength = std::string_view::npos) {
  // The cut is made on cp1251 bytes, one per character, before control bytes become spaces. The
  // result is then checked against minLength; for example, a one-letter font name is written as
  // the default font.
  const std::string text = ControlsToSpaces(Utf8ToCp1251(utf8).substr(0, maxLength));
  return text.size() >= minLength ? text : Utf8ToCp1251(fallback);
}

}  // namespace

LoadedSettings ReadSettingsText(std::string_view bytes, const DefaultPlayerName& nameFor) {
  LoadedSettings loaded;
  const std::vector<std::string_view> all = SplitLines(bytes);
  bool nameTaken = false;
  // A file of fewer than 35 lines is not read at all; lines beyond the 35th are ignored.
  if (all.size() < static_cast<std::size_t>(kSettingsLines)) {
    loaded.source = SettingsSource::kShortFile;
  } else {
    loaded.source = SettingsSource::kFile;
    Lines lines;
    for (int i = 1; i <= kSettingsLines; ++i) lines[i] = all[i - 1];
    loaded.stopLine = ReadLines(lines, loaded.settings, nameTaken);
  }
  // Covers the short file and any stop before the name line, using whatever language the flags
  // line set.
  if (!nameTaken) loaded.settings.playerName = DefaultName(nameFor, loaded.settings.language);
  return loaded;
}

std::string FormatSettings(const Settings& s) {
  // A default-constructed Settings supplies the fallback for each value the reader would refuse.
  const Settings d;
  // Slot 0 stays unused so that indices match the 1-based file lines; it is erased before joining.
  std::vector<std::string> line(kSettingsLines + 1);
  line[1] = "<# General>";
  line[2] = FormatFlagsLine(s);
  line[3] = "<# Cards>";
  line[4] = std::to_string(InRange(s.deckStyle, 0, kDeckStyleCount - 1, d.deckStyle));
  line[5] = "<# Decks>";
  line[6] = ZeroPadded(InRange(s.backSet, 0, kBackSetCount - 1, d.backSet), 2) +
            (s.alwaysOneBack ? "1" : "0");
  line[7] = "<# Individual>";
  line[8] = FormatRuleLine(s.rules);
  line[9] = "<# Fonts>";
  for (int role = 0; role < 4; ++role) {
    line[10 + role] = FileText(s.fonts[role].name, 2, d.fonts[role].name);
    line[14 + role] = std::to_string(InRange(s.fonts[role].scale, 50, 150, d.fonts[role].scale));
  }
  line[18] = "<# IP & Port>";
  line[19] = FileText(s.duelAddress, 1, d.duelAddress);
  line[20] = FileText(s.duelPort, 1, d.duelPort);
  line[21] = "<# Background>";
  line[22] =
      ZeroPadded(InRange(s.backgroundKind, 1, kBackgroundKinds, d.backgroundKind), 2) +
      std::to_string(InRange(s.backgroundVariant, 0, kBackgroundVariants - 1, d.backgroundVariant));
  line[23] = "<# Name Of Player>";
  line[24] = FileText(s.playerName, 1, d.playerName);
  line[25] = "<# World Top Ten>";
  // The account values are always written through ProtectAccountValue, so the reader's
  // UnprotectAccountValue must accept its output or reading stops there.
  line[26] = ProtectAccountValue(s.accountPassword);
  line[27] = FileText(s.passportNick, 1, d.passportNick, 12);
  line[28] = IsRegionCode(s.region) ? s.region : d.region;
  line[29] = FileText(s.city, 1, d.city, 15);
  line[30] = s.sex == 'W' ? "W" : "M";
  line[31] = ProtectAccountValue(s.accountSecondValue);
  line[32] = "<# Save Games as GIF>";
  line[33] = std::string(1, s.gifRecording ? kGifOn : kGifOff);
  line[34] = std::to_string(InRange(s.gifSource, 1, 2, d.gifSource));
  line[35] = std::to_string(InRange(s.gifDelayMs, 10, 5000, d.gifDelayMs));
  line.erase(line.begin());
  return JoinCrLf(line);
}

namespace {

void LoadExtraSettings(const std::filesystem::path& folder, Settings& settings) {
  const FileBytes read = ReadSmallFile(folder / kExtraSettingsFileName, kMaxSettingsBytes);
  if (read.status == ReadStatus::kRead) ReadExtraSettingsText(read.bytes, settings);
}

}  // namespace

LoadedSettings LoadSettings(const std::filesystem::path& folder, const DefaultPlayerName& nameFor) {
  const std::filesystem::path file = folder / kSettingsFileName;
  FileBytes read = ReadSmallFile(file, kMaxSettingsBytes);
  // Only an unreadable file is retried; a missing or too large one goes straight to the defaults,
  // with source left as kDefaults.
  if (read.status == ReadStatus::kUnreadable) read = ReadSmallFile(file, kMaxSettingsBytes);
  if (read.status != ReadStatus::kRead) {
    LoadedSettings defaults;
    defaults.settings.playerName = DefaultName(nameFor, defaults.settings.language);
    LoadExtraSettings(folder, defaults.settings);
    return defaults;
  }
  LoadedSettings loaded = ReadSettingsText(read.bytes, nameFor);
  LoadExtraSettings(folder, loaded.settings);
  return loaded;
}

WriteResult SaveSettings(const std::filesystem::path& folder, const Settings& settings) {
  const std::filesystem::path file = folder / kSettingsFileName;
  const std::string bytes = FormatSettings(settings);
  WriteResult result = ReplaceFile(file, bytes);
  // One retry with the same bytes. The extra file is written only after the main file succeeds, so
  // a failure there leaves the extra file as it was.
  if (!result.ok) result = ReplaceFile(file, bytes);
  if (!result.ok) return result;
  const std::filesystem::path extra = folder / kExtraSettingsFileName;
  const std::string extraBytes = FormatExtraSettings(settings);
  result = ReplaceFile(extra, extraBytes);
  if (!result.ok) result = ReplaceFile(extra, extraBytes);
  // When the extra file fails, the result reports that failure even though the main file was
  // already replaced.
  return result;
}

}  // namespace klondar::storage
