// The chat's wire texts, the news page's number and the two shared files of what was seen.
#include "online/chat_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "online/chat_news_files.h"

namespace klondar::online {
namespace {

// Each typed character maps on its own: anything outside the set becomes one underscore, while
// Cyrillic letters including Ё and ё, ASCII letters, digits and the signs shown pass unchanged.
// Tab, CR and LF each become their own underscore, so "\r\n" ends the wire text with two.
TEST(ChatText, CharactersOutsideThePassportSetTravelAsUnderscores) {
  const struct {
    std::string typed, wire;
  } cases[] = {
      {"Hello world", "Hello_world"},
      {"Who#are?you", "Who_are_you"},
      {"Привет, всем! (ok) -.@_", "Привет,_всем!_(ok)_-.@_"},
      {"Ёлка ёж", "Ёлка_ёж"},
      {"Grüße €5", "Gr__e__5"},                 // letters and signs the code page or the set lacks
      {"smile \xF0\x9F\x98\x80!", "smile__!"},  // one "_" for a 4-byte character
      {"bad\xFF\xC3", "bad__"},                 // bytes that are no UTF-8 character
      {"tab\there\r\n", "tab_here__"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChatWireText(c.typed), c.wire) << c.typed;
  }
  // Every underscore turns back into a space, so a typed underscore and a typed space look the
  // same once shown.
  EXPECT_EQ(ShownChatText("Hello_world_snake_case"), "Hello world snake case");
  // ChatStamp joins time, date and name with underscores and passes each part through the same
  // character rule.
  EXPECT_EQ(ChatStamp("23:05", "12.12.2026", "Klondar-Duo"), "23:05_12.12.2026_Klondar-Duo");
  // The narrow no-break space after the time, the colon and the space in the name each become one
  // underscore, while the slashes of the date stay.
  EXPECT_EQ(ChatStamp("11:05\u202FPM", "12/12/26", "Клондар: Дуо"),
            "11:05_PM_12/12/26_Клондар__Дуо");
}

// Only the first "VelNews" marker counts, matched case-sensitively; the five characters after it
// must all be digits and lie inside the page, or the number is 0 even when a later marker is
// valid.
TEST(ChatText, TheNewsNumberIsTheFirstMarkersFiveDigits) {
  const struct {
    std::string page;
    std::int32_t number;
  } cases[] = {
      {"<!-- VelNews00042 -->", 42},
      {"VelNews12345 and later VelNews99999", 12345},
      {"VelNews00007", 7},
      {"no marker at all", 0},
      {"", 0},
      {"VelNews0042", 0},                // too short at the end of the page
      {"VelNews12a45 VelNews00009", 0},  // only the first marker counts
      {"VelNews-1234", 0},
      {"velnews00042", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NewsNumber(c.page), c.number) << c.page;
}

// Each test gets its own folder under the system temp directory, named from the run's random seed
// and the test's name, and the folder is wiped before and after.
class SharedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("klondar_chat_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything an earlier aborted run with the same seed left, so each test starts from an
    // empty folder.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Reads in binary mode so the CRLF line ends the code writes are compared exactly.
  std::string Contents(const char* name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Writes raw bytes with no line-end translation, so tests can plant LF-only or damaged files.
  void Put(const char* name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  std::filesystem::path folder_;
};

TEST_F(SharedFilesTest, AMissingOrDamagedChatFileIsCreatedWithOneZeroZero) {
  // With no file present the reader reports seen 1 and both options off, and writes that default
  // file as it reads.
  const ChatFile fresh = ReadChatFile(folder_);
  EXPECT_EQ(fresh.seen, 1);
  EXPECT_FALSE(fresh.lastAtBottom);
  EXPECT_FALSE(fresh.autoOpen);
  EXPECT_EQ(Contents(kChatFileName), "1\r\n0\r\n0\r\n");

  // Empty text, a non-number, a negative count and a count beyond 32 bits all count as damaged,
  // and each is replaced by the same default file.
  for (const std::string damaged : {"", "x\r\n1\r\n1\r\n", "-5\n1\n1\n", "99999999999\n1\n"}) {
    Put(kChatFileName, damaged);
    EXPECT_EQ(ReadChatFile(folder_).seen, 1) << damaged;
    EXPECT_EQ(Contents(kChatFileName), "1\r\n0\r\n0\r\n") << damaged;
  }
}

TEST_F(SharedFilesTest, TheChatFileKeepsTheNumberAndBothOptions) {
  // The three lines are the seen number, then lastAtBottom, then autoOpen, the options as 1 or 0,
  // each line ended by CRLF.
  ASSERT_TRUE(WriteChatFile(folder_, {57, true, false}).ok);
  EXPECT_EQ(Contents(kChatFileName), "57\r\n1\r\n0\r\n");
  const ChatFile read = ReadChatFile(folder_);
  EXPECT_EQ(read.seen, 57);
  EXPECT_TRUE(read.lastAtBottom);
  EXPECT_FALSE(read.autoOpen);
  // Written by another of the maker's games, with plain line ends and lines missing.
  Put(kChatFileName, "12\n0\n1");
  // The third line alone sets autoOpen; LF line ends and a missing final line end are accepted.
  EXPECT_TRUE(ReadChatFile(folder_).autoOpen);
  // With only the number present, both options read as off.
  Put(kChatFileName, "12\n");
  EXPECT_EQ(ReadChatFile(folder_).seen, 12);
  EXPECT_FALSE(ReadChatFile(folder_).autoOpen);
}

TEST_F(SharedFilesTest, TheNewsFileCountsZeroWhenMissingOrNoNumber) {
  // A missing news file reads as 0, and the reader leaves the folder untouched.
  EXPECT_EQ(ReadNewsFile(folder_), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / kNewsFileName)) << "only read, never created";
  // Text with no number also reads as 0.
  Put(kNewsFileName, "news!\r\n");
  EXPECT_EQ(ReadNewsFile(folder_), 0);
  // Only the writer creates the news file, holding the number followed by CRLF.
  ASSERT_TRUE(WriteNewsFile(folder_, 42).ok);
  EXPECT_EQ(Contents(kNewsFileName), "42\r\n");
  EXPECT_EQ(ReadNewsFile(folder_), 42);
}

}  // namespace
}  // namespace klondar::online
