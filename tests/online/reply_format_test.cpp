// The service's reply conventions on stored bodies.
#include "online/reply_format.h"

#include <gtest/gtest.h>

namespace klondar::online {
namespace {

// A marker counts only when the reply, past a leading "$" and surrounding whitespace, is made of
// marker words; "okay" does not hold "ok" as a word.
TEST(ReplyFormat, MarkersOnlyInRepliesMadeOfMarkers) {
  struct Case {
    const char* reply;
    const char* marker;
    bool expected;
  };
  const Case cases[] = {
      {"ok", "ok", true},
      {"$ok", "ok", true},
      {" ok\r\n", "ok", true},
      {"ok is", "is", true},
      {"ok is", "ok", true},
      {"no", "ok", false},
      {"", "ok", false},
      {"error", "no", false},
      {"okay", "ok", false},
      // A record's values never read as markers: a city, a nick "is".
      {"$Snowtown Russia 1-001 M a@b 01.01.2026 xxx xxx xxx 0 0 0$", "no", false},
      {"$1 5 is 0 Russia Moscow$", "is", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HasMarker(c.reply, c.marker), c.expected) << c.reply << " / " << c.marker;
  }
}

TEST(ReplyFormat, SingleNumbersAfterTheLastDollar) {
  // The number follows the last "$", and text after it is ignored.
  EXPECT_EQ(SingleNumber("$42"), 42);
  EXPECT_EQ(SingleNumber("$1$7 members"), 7);
  EXPECT_EQ(SingleNumber("x$0"), 0);
  // No "$", nothing after it, a letter first, a value past 32 bits and a minus sign are all
  // refused.
  for (const char* bad : {"42", "$", "$x1", "", "$99999999999", "$-5"}) {
    EXPECT_FALSE(SingleNumber(bad)) << bad;
  }
}

TEST(ReplyFormat, RecordsAndTheirNumberedValues) {
  // A record runs from a "$" to the next "$" or to the end of the reply.
  EXPECT_EQ(SingleRecord("$a b$c"), "a b");
  EXPECT_EQ(SingleRecord("x$a b"), "a b");
  EXPECT_FALSE(SingleRecord("no"));

  // Records are split at "*$", each keeping its own text.
  const auto records = ListRecords("$1 a*$2 b*$3 c");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2], "3 c");
  EXPECT_TRUE(ListRecords("").empty());

  // An empty value between two spaces counts; values past the end read empty.
  const RecordValues values("1  x -7 2,5");
  // Values are 1-based and split at every single space: 1, empty, x, -7 and 2,5 make five.
  EXPECT_EQ(values.Count(), 5);
  EXPECT_EQ(values.Raw(2), "");
  EXPECT_EQ(values.Raw(3), "x");
  EXPECT_EQ(values.Int(4), -7);
  // Real accepts a comma as the decimal point.
  EXPECT_EQ(values.Real(5), 2.5);
  EXPECT_EQ(values.Raw(9), "");
  // A value that is not a whole number gives no Int.
  EXPECT_FALSE(values.Int(3));

  // cp1251 on the wire, UTF-8 out.
  EXPECT_EQ(RecordValues("\xC0\xED\xED\xE0~b", '~').Text(1), "Анна");
}

TEST(ReplyFormat, RealsWithAnyDecimalPoint) {
  struct Case {
    const char* text;
    double expected;
  };
  // ".", "," and ";" all serve as the decimal point, and surrounding spaces are dropped.
  for (const Case& c : {Case{"120.04", 120.04}, Case{"120,04", 120.04}, Case{"-3;5", -3.5},
                        Case{" 7 ", 7.0}, Case{"0", 0.0}, Case{"-499.96000", -499.96}}) {
    const std::optional<double> read = ReadReal(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_DOUBLE_EQ(*read, c.expected) << c.text;
  }
  // An empty text, a lone sign, letters, an inner minus and two points are refused.
  for (const char* bad : {"", "-", "abc", "1-2", "1.2.3e"}) EXPECT_FALSE(ReadReal(bad)) << bad;

  // WriteReal writes five decimals with a point; values that round to zero at that precision are
  // written as "0", never "-0".
  EXPECT_EQ(WriteReal(120.04), "120.04000");
  EXPECT_EQ(WriteReal(-499.96), "-499.96000");
  EXPECT_EQ(WriteReal(0.000009), "0");
  EXPECT_EQ(WriteReal(-0.000009), "0");
  EXPECT_DOUBLE_EQ(*ReadReal(WriteReal(-12.34567)), -12.34567);
  // A value far beyond the usual range is written in full and reads back exactly.
  EXPECT_DOUBLE_EQ(*ReadReal(WriteReal(-7.7e103)), -7.7e103);  // longer than any small buffer
}

}  // namespace
}  // namespace klondar::online
