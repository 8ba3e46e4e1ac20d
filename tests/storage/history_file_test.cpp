/*
 * Tests the history files under History: cp1251 records of 114 characters whose last 15 hold three
 * check sums of the first 99, then a game line and a totals line of the summed sums. A file holds
 * at most 840 records, and a game that would overfill one goes to the next number. Helpers rebuild
 * the sums independently (Sums99, Digits) and build valid files without AppendHistory (FileOf).
 * This lets the writer, the checker and the roll-over rule each be compared with hand-made bytes.
 * A damaged file must be refused by the checker and, on the next append, renamed aside rather than
 * discarded.
 */
#include "storage/history_file.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "storage/cp1251.h"
#include "temp_folder.h"

namespace klondar::storage {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// One fixed stamp, so every record's time and date columns read 09:05 and 07.03.2024.
constexpr HistoryStamp kStamp{2024, 3, 7, 9, 5};

// Expects the text to end in CR LF; a trailing fragment without one is flagged by the EXPECT and
// left out of the result.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
  return lines;
}

// The three sums of the first 99 characters, worked out here from their description.
std::array<long, 3> Sums99(const std::string& line) {
  std::array<long, 3> sums{};
  // Positions count from 1: the first sum takes all 99 codes, the second only even positions, the
  // third multiples of 3. Codes are taken as unsigned, so cp1251 letters above 127 add positively.
  for (std::size_t p = 1; p <= 99; ++p) {
    const long code = static_cast<unsigned char>(line.at(p - 1));
    sums[0] += code;
    if (p % 2 == 0) sums[1] += code;
    if (p % 3 == 0) sums[2] += code;
  }
  return sums;
}

std::string Digits(long value, int width) {
  std::string text = std::to_string(value);
  // Left-pads with zeros, e.g. Digits(42, 5) gives 00042.
  return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

HistoryAppend Append(const std::filesystem::path& folder, const HistoryEntry& entry) {
  // Views the single entry as a one-element span.
  return AppendHistory(folder, std::span<const HistoryEntry>(&entry, 1), kStamp);
}

// A valid history file of `records` records, written without AppendHistory.
std::string FileOf(int records) {
  std::vector<std::string> lines;
  for (int i = 0; i < records; ++i) {
    // Records named P0, P1, ... with result i, so no two records are alike.
    lines.push_back(
        FormatHistoryRecord(HistoryEntry{"P" + std::to_string(i), 1, i, 0, {}}, kStamp));
  }
  lines.push_back(HistoryGameLine());
  lines.push_back(HistoryTotalsLine(lines));
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

TEST(HistoryFile, TheFirstGameCreatesFileOneWithThreeLines) {
  testing::TempFolder program;
  const HistoryAppend append = Append(program.path(), HistoryEntry{"Вася", 1, -32, 8.22, {}});
  ASSERT_TRUE(append.ok) << append.reason;
  EXPECT_EQ(append.fileNumber, 1);
  const auto file = program / "History" / "Klondar2_I0001.hst";
  const std::vector<std::string> lines = SplitCrLf(ReadBytes(file));
  ASSERT_EQ(lines.size(), 3u);

  // Columns: time 0–4, date 5–14, name 15–65 (51 wide), games 66–68, result 69–78, rating 79–88
  // with a comma, kind 89–98 as a letter filled with #.
  const std::string data = "09:0507.03.2024" + Utf8ToCp1251("Вася") + std::string(47, ' ') +
                           "  1       -32      8,22L#########";
  ASSERT_EQ(lines[0].size(), 114u);
  EXPECT_EQ(lines[0].substr(0, 99), data);
  // The game line's bytes are compared as given, followed by # up to 99 characters.
  EXPECT_EQ(lines[1].substr(0, 99), "$\x89}" + std::string(96, '#'));
  std::array<long, 3> total{};
  // Each line carries its own three sums as 5-digit fields at 99–113. The totals line is the same
  // sums added over both lines, 10 digits each and 30 characters, with no sums of its own.
  for (int i = 0; i < 2; ++i) {
    const std::array<long, 3> sums = Sums99(lines[i]);
    EXPECT_EQ(lines[i].substr(99), Digits(sums[0], 5) + Digits(sums[1], 5) + Digits(sums[2], 5));
    for (int k = 0; k < 3; ++k) total[k] += sums[k];
  }
  EXPECT_EQ(lines[2], Digits(total[0], 10) + Digits(total[1], 10) + Digits(total[2], 10));

  const HistoryCheck check = CheckHistoryFile(file);
  ASSERT_TRUE(check.valid) << check.problem;
  ASSERT_EQ(check.rows.size(), 1u);
  const HistoryRow& row = check.rows[0];
  EXPECT_EQ(row.time, "09:05");
  EXPECT_EQ(row.date, "07.03.2024");
  EXPECT_EQ(row.name, "Вася");
  EXPECT_EQ(row.games, "1");
  EXPECT_EQ(row.result, "-32");
  EXPECT_EQ(row.rating, "8,22");
  EXPECT_EQ(row.kind, HistoryKind::kLocal);
  EXPECT_EQ(HistoryFileVerdict(file).text, "intact");
}

TEST(HistoryFile, RecordColumns) {
  // The rating is rounded to two decimals (-3.456 gives -3,46), -0.004 loses its sign, and
  // anything past the column becomes 9999999,99. Games above 999 become 999. The result is clamped
  // from below to -999999999, while INT32_MAX still fits its 10 characters.
  const struct {
    HistoryEntry entry;
    std::size_t from, width;
    std::string expected;
  } cases[] = {
      {{"x", 1, 0, 0.5, {}}, 79, 10, "      0,50"},
      {{"x", 1, 0, 0.05, {}}, 79, 10, "      0,05"},
      {{"x", 1, 0, 12, {}}, 79, 10, "     12,00"},
      {{"x", 1, 0, -0.004, {}}, 79, 10, "      0,00"},
      {{"x", 1, 0, -3.456, {}}, 79, 10, "     -3,46"},
      {{"x", 1, 0, 1e12, {}}, 79, 10, "9999999,99"},
      {{std::string(60, 'n'), 1, 0, 0, {}}, 15, 53, std::string(51, 'n') + "  "},
      {{"a\r\nb", 1, 0, 0, {}}, 15, 4, "a  b"},
      {{"x", 1000, 0, 0, {}}, 66, 3, "999"},
      {{"x", 1, INT32_MIN, 0, {}}, 69, 10, "-999999999"},
      {{"x", 1, INT32_MAX, 0, {}}, 69, 10, "2147483647"},
      {{"x", 1, 0, 0, HistoryKind::kAccount}, 89, 10, "A#########"},
      {{"x", 1, 0, 0, HistoryKind::kTournament}, 89, 10, "T#########"},
      {{"x", 1, 0, 0, HistoryKind::kNetwork}, 89, 10, "N#########"},
  };
  for (const auto& c : cases) {
    const std::string line = FormatHistoryRecord(c.entry, kStamp);
    ASSERT_EQ(line.size(), 114u);
    EXPECT_EQ(line.substr(c.from, c.width), c.expected) << c.expected;
    // Every formatted record must also parse, whatever was clamped.
    ASSERT_TRUE(ParseHistoryRecord(line)) << c.expected;
  }
}

TEST(HistoryFile, AFullFileRollsOverToTheNextNumber) {
  testing::TempFolder program;
  std::filesystem::create_directory(program / "History");
  const auto first = program / "History" / "Klondar2_I0001.hst";
  WriteBytes(first, FileOf(839));
  ASSERT_TRUE(CheckHistoryFile(first).valid);

  // 839 records plus this one makes 840. The next game goes to file 2 and leaves file 1 byte for
  // byte, so 840 is full.
  EXPECT_EQ(Append(program.path(), HistoryEntry{"Ivan", 1, 5, 0, {}}).fileNumber, 1);
  EXPECT_EQ(CheckHistoryFile(first).rows.size(), 840u);
  const std::string full = ReadBytes(first);
  EXPECT_EQ(Append(program.path(), HistoryEntry{"Ivan", 1, 6, 0, {}}).fileNumber, 2);
  EXPECT_EQ(ReadBytes(first), full);
  const HistoryCheck second = CheckHistoryFile(program / "History" / "Klondar2_I0002.hst");
  ASSERT_TRUE(second.valid);
  EXPECT_EQ(second.rows.size(), 1u);
  EXPECT_EQ(second.rows[0].result, "6");

  // Four entries never overfill a file: 838 + 4 would be 842.
  WriteBytes(first, FileOf(838));
  // With 838 in file 1, four more would make 842. So the whole batch goes to file 2 after its one
  // record, giving 5; a batch is not split between files.
  const std::vector<HistoryEntry> four(4, HistoryEntry{"Ivan", 1, 7, 0, {}});
  EXPECT_EQ(AppendHistory(program.path(), four, kStamp).fileNumber, 2);
  EXPECT_EQ(CheckHistoryFile(first).rows.size(), 838u);
  EXPECT_EQ(CheckHistoryFile(program / "History" / "Klondar2_I0002.hst").rows.size(), 5u);
  // An empty batch is refused.
  EXPECT_FALSE(AppendHistory(program.path(), {}, kStamp).ok);
}

// Only the last file of the run from number 1 is read; those before it are taken as full,
// whatever they hold, and left as they are.
TEST(HistoryFile, TheGameGoesToTheLastFileWithoutReadingTheEarlierOnes) {
  std::string damaged = FileOf(5);
  // One changed byte in the name of the first record makes the file fail its check.
  damaged[30] = 'Q';
  // Only a gap in the numbering or a full last file moves the game on. A damaged or short file 1
  // is passed over for an existing file 2, and a missing number 2 is used even though file 3
  // exists. Two full files lead to 3, and a damaged file after a full one is started afresh.
  const struct {
    std::vector<std::string> files;  // from number 1: "" none, "dir" a folder, or the bytes
    int expected;
  } cases[] = {
      {{damaged, FileOf(5)}, 2},
      {{FileOf(10), FileOf(3)}, 2},
      {{"dir", FileOf(3)}, 2},
      {{FileOf(kHistoryRecordsPerFile), "", FileOf(3)}, 2},  // the first missing number
      {{FileOf(kHistoryRecordsPerFile), FileOf(kHistoryRecordsPerFile)}, 3},
      {{FileOf(kHistoryRecordsPerFile), damaged}, 2},  // started afresh, set aside
  };
  for (const auto& c : cases) {
    testing::TempFolder program;
    std::filesystem::create_directory(program / "History");
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      const auto file = HistoryFilePath(program.path(), static_cast<int>(i) + 1);
      if (c.files[i] == "dir") {
        std::filesystem::create_directory(file);
      } else if (!c.files[i].empty()) {
        WriteBytes(file, c.files[i]);
      }
    }
    const HistoryAppend append = Append(program.path(), HistoryEntry{"Ivan", 1, 5, 0, {}});
    ASSERT_TRUE(append.ok) << c.expected << ": " << append.reason;
    EXPECT_EQ(append.fileNumber, c.expected);
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      // Every file but the one written must keep its bytes; placeholders and the folder case have
      // no bytes to compare.
      if (number == c.expected || c.files[i].empty() || c.files[i] == "dir") continue;
      EXPECT_EQ(ReadBytes(HistoryFilePath(program.path(), number)), c.files[i])
          << "file " << number << " untouched, the game in " << c.expected;
    }
    const HistoryCheck written = CheckHistoryFile(HistoryFilePath(program.path(), c.expected));
    ASSERT_TRUE(written.valid) << written.problem;
    // The new entry is the last row, whether it was appended or started a fresh file.
    EXPECT_EQ(written.rows.back().result, "5");
  }
}

TEST(HistoryFile, AnEditedFileIsInvalid) {
  const std::string good = FileOf(3);
  ASSERT_TRUE(ParseHistoryText(good).valid);
  const std::size_t line2 = 116;
  const struct {
    const char* what;
    std::function<void(std::string&)> edit;
  } cases[] = {
      {"a changed name", [&](std::string& f) { f[line2 + 20] = 'Q'; }},
      {"a changed result", [&](std::string& f) { f[line2 + 78] = '9'; }},
      {"a changed check sum", [&](std::string& f) { f[line2 + 100] ^= 1; }},
      {"a changed total", [](std::string& f) { f[f.size() - 3] ^= 1; }},
      {"a record cut short", [&](std::string& f) { f.erase(line2 + 110, 1); }},
      {"no totals line", [](std::string& f) { f.resize(f.size() - 32); }},
      {"no game line", [](std::string& f) { f.resize(3 * 116); }},
      {"text after the totals", [](std::string& f) { f += "x\r\n"; }},
      {"a changed game mark", [&](std::string& f) { f[3 * 116 + 1] = '\x8A'; }},
  };
  for (const auto& c : cases) {
    std::string file = good;
    c.edit(file);
    const HistoryCheck check = ParseHistoryText(file);
    EXPECT_FALSE(check.valid) << c.what;
    EXPECT_FALSE(check.problem.empty()) << c.what;
  }
  testing::TempFolder folder;
  // A missing file is reported as missing, not as invalid.
  EXPECT_TRUE(CheckHistoryFile(folder / "none.hst").missing);
  EXPECT_EQ(HistoryFileVerdict(folder / "none.hst").text, "missing");
  std::string edited = good;
  edited[20] = 'Q';
  WriteBytes(folder / "edited.hst", edited);
  // The verdict names the first failing line, counted from 1.
  EXPECT_EQ(HistoryFileVerdict(folder / "edited.hst").text,
            "damaged: line 1 is not an intact record");
}

TEST(HistoryFile, TheNextGameDoesNotThrowADamagedFileAway) {
  testing::TempFolder program;
  std::filesystem::create_directory(program / "History");
  const auto first = program / "History" / "Klondar2_I0001.hst";
  std::string damaged = FileOf(500);
  damaged[30] = 'Q';
  WriteBytes(first, damaged);
  // An older set-aside copy already has the .damaged name. The new one therefore gets .damaged-2,
  // and the older is kept as it was.
  WriteBytes(program / "History" / "Klondar2_I0001.hst.damaged", "an older one");

  const HistoryAppend append = Append(program.path(), HistoryEntry{"Ivan", 1, 5, 0, {}});
  ASSERT_TRUE(append.ok) << append.reason;
  EXPECT_EQ(append.fileNumber, 1);
  EXPECT_EQ(CheckHistoryFile(first).rows.size(), 1u) << "started afresh";
  EXPECT_EQ(ReadBytes(program / "History" / "Klondar2_I0001.hst.damaged-2"), damaged);
  EXPECT_EQ(ReadBytes(program / "History" / "Klondar2_I0001.hst.damaged"), "an older one");
}

}  // namespace
}  // namespace klondar::storage
