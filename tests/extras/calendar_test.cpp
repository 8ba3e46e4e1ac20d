/*
 * Checks the date logic behind the calendar cards without any widgets: parsing holiday rows,
 * matching date codes to days, zodiac and year-animal pictures, and the CalendarSheet built for a
 * day and language. The cases show three code forms. The first is a fixed dd.mm.yyyy day. The
 * second is a "pasha" code whose p follows Orthodox Easter (5 May 2024) and whose k follows
 * Western Easter (31 March 2024), with a signed day offset. The third is a "****" code naming the
 * nth or last weekday of a month. HolidaysOn and CalendarSheetOn build on these, and a sheet lists
 * the zodiac page, then the year page, then the holidays.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "extras/calendar_pages.h"
#include "extras/holiday_dates.h"
#include "extras/holiday_table.h"

namespace klondar::extras {
namespace {

using namespace std::chrono;

// Indices into a holiday's names array, where position 0 holds English and 1 Russian.
constexpr int kEnglish = 0;
constexpr int kRussian = 1;

// Formats a day as YYYY-MM-DD for failure messages. Ten characters plus the terminator fit the
// 16-byte buffer.
std::string Iso(year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// Returns the English names of the day's holidays in the order HolidaysOn gives them.
std::vector<std::string> EnglishNamesOn(year_month_day day) {
  std::vector<std::string> names;
  for (const Holiday& holiday : HolidaysOn(day)) names.push_back(holiday.names[kEnglish]);
  return names;
}

// Every row must parse, have a picture name starting with R_ and ten non-empty names. Each row
// must also hold one of exactly ten tags across the 86 rows.
TEST(HolidayTable, EveryRowHasItsFieldsAndTenNames) {
  std::set<std::string> tags;
  for (const std::string_view text : HolidayRows()) {
    const std::optional<HolidayRow> row = ParseHolidayRow(text);
    ASSERT_TRUE(row) << text;
    EXPECT_EQ(row->picture.substr(0, 2), "R_") << text;
    for (const std::string& name : row->names) EXPECT_FALSE(name.empty()) << text;
    // Every date code names some day in a span of years.
    bool falls = false;
    // Stops at the first match, so each code must fall at least once in the 13 years 2020 to 2032.
    // A 29 February code matches in 2020.
    for (sys_days d = sys_days{2020y / 1 / 1}; d <= sys_days{2032y / 12 / 31} && !falls;
         d += days{1}) {
      falls = DateCodeFalls(row->dateCode, year_month_day{d});
    }
    EXPECT_TRUE(falls) << text;
    tags.insert(row->tag);
  }
  EXPECT_EQ(HolidayRows().size(), 86u);
  EXPECT_EQ(tags, (std::set<std::string>{"ALL", "DEU", "ENG", "FRA", "ISP", "KAT", "PRA", "RU-",
                                         "RUS", "USA"}));
}

// The refused rows are an empty row, a row with no names, one with two names, one with tag AL, and
// one with an empty name among ten.
TEST(HolidayTable, BrokenRowsAreRefused) {
  for (const std::string_view row : {
           "",
           "01.01.0000#ALL#R_NEWYEAR#",
           "01.01.0000#ALL#R_NEWYEAR#Новый год#New Year#",
           "01.01.0000#AL#R_NEWYEAR0#a#b#c#d#e#f#g#h#i#j#",
           "01.01.0000#ALL#R_NEWYEAR#a#b#c##e#f#g#h#i#j#",
       }) {
    EXPECT_FALSE(ParseHolidayRow(row)) << row;
  }
  // The file's first name column is Russian and its second English, yet names[0] comes out "en"
  // and names[1] "ru". An eleventh trailing field is accepted and ignored.
  const std::optional<HolidayRow> row =
      ParseHolidayRow("09.05.1945#RUS#R_RUSORDN#ru#en#de#fr#es#zh#it#cs#ja#ko#remark");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->names, (std::array<std::string, 10>{"en", "ru", "de", "fr", "es", "zh", "it", "cs",
                                                     "ja", "ko"}));
}

// A date code and the days it must and must not name.
struct DateCodeCase {
  const char* code;
  std::vector<year_month_day> on;
  std::vector<year_month_day> notOn;
};

// Offsets count from the chosen Easter: 5 May 2024 minus 7 is 28 April, and plus 39 is 13 June.
// For "****" codes the weekday digit runs from 1 for Sunday. So 3.2.01 is January's third Monday,
// 15 January 2024. 4.5.11 is November's fourth Thursday, and 5.6.03 is March's fifth Friday, 29
// March 2024. "l" picks the last such day.
TEST(DateCodes, FallOnTheirDaysOnly) {
  const DateCodeCase cases[] = {
      {"09.05.1945", {2024y / 5 / 9, 1945y / 5 / 9}, {2024y / 5 / 8, 2024y / 9 / 5}},
      {"pasha.p000", {2010y / 4 / 4, 2024y / 5 / 5}, {2024y / 3 / 31, 2024y / 5 / 6}},
      {"pasha.k000", {2010y / 4 / 4, 2024y / 3 / 31}, {2024y / 5 / 5}},
      {"pasha.p-07", {2024y / 4 / 28}, {2024y / 5 / 12}},
      // Ascension is a Thursday and Trinity a Sunday.
      {"pasha.p+39", {2024y / 6 / 13, 2010y / 5 / 13}, {2024y / 6 / 14}},
      {"pasha.p+49", {2024y / 6 / 23, 2010y / 5 / 23}, {2024y / 6 / 24}},
      {"pasha.k-02", {2024y / 3 / 29}, {2024y / 3 / 31}},
      {"pasha.k+39", {2024y / 5 / 9}, {}},
      {"****3.2.01",
       {2024y / 1 / 15, 2025y / 1 / 20},
       {2024y / 1 / 8, 2024y / 1 / 22, 2024y / 2 / 19}},
      {"****4.5.11", {2024y / 11 / 28, 2025y / 11 / 27}, {2024y / 11 / 21, 2024y / 11 / 29}},
      {"****5.6.03", {2024y / 3 / 29}, {2024y / 3 / 22}},
      {"****l.2.05", {2024y / 5 / 27, 2025y / 5 / 26}, {2024y / 5 / 20}},
      // February's last week moves with the leap day.
      {"****l.5.02", {2024y / 2 / 29, 2023y / 2 / 23}, {2024y / 2 / 22, 2023y / 2 / 16}},
      {"****l.1.12", {2024y / 12 / 29}, {2024y / 12 / 22}},
  };
  for (const DateCodeCase& c : cases) {
    for (const year_month_day day : c.on)
      EXPECT_TRUE(DateCodeFalls(c.code, day)) << c.code << " " << Iso(day);
    for (const year_month_day day : c.notOn)
      EXPECT_FALSE(DateCodeFalls(c.code, day)) << c.code << " " << Iso(day);
  }
}

// Bad codes must name none of the 366 days of 2024. They include week 0 or 6, weekday 8, month 13,
// a bad Easter letter or sign, non-digits, and wrong lengths.
TEST(DateCodes, MalformedCodesNameNoDay) {
  for (const char* code :
       {"", "00.00.0000", "15.01.00x0", "****6.2.01", "****0.2.01", "****3.8.01", "****3.2.13",
        "****x.2.01", "pasha.x000", "pasha.p*07", "pasha.p+0x", "15.01.2024.", "1.01.20240"}) {
    for (sys_days d = sys_days{2024y / 1 / 1}; d <= sys_days{2024y / 12 / 31}; d += days{1}) {
      ASSERT_FALSE(DateCodeFalls(code, year_month_day{d})) << code << " " << Iso(year_month_day{d});
    }
  }
}

// Day 256 falls on 13 September in a common year, since January to August make 243 days, 243 + 13
// = 256. In a leap year it is 12 September (244 + 12). 2100 is common, and 2000 is leap.
TEST(Holidays, ProgrammersDayIsThe256thDay) {
  const std::string programmers = "Programmer`s day";
  auto has = [&](year_month_day day) {
    const std::vector<std::string> names = EnglishNamesOn(day);
    return std::find(names.begin(), names.end(), programmers) != names.end();
  };
  EXPECT_TRUE(has(2023y / 9 / 13));
  EXPECT_FALSE(has(2023y / 9 / 12));
  EXPECT_TRUE(has(2024y / 9 / 12));
  EXPECT_FALSE(has(2024y / 9 / 13));
  EXPECT_TRUE(has(2100y / 9 / 13));
  EXPECT_TRUE(has(2000y / 9 / 12));
}

// On 4 April 2010 both Easters coincide, so "Easter" appears twice. On 1 May 2005 Orthodox Easter
// meets Labor Day, and Labor Day's row comes first in table order.
TEST(Holidays, MovableFeastsJoinTheFixedOnesInTableOrder) {
  EXPECT_EQ(EnglishNamesOn(2010y / 4 / 4), (std::vector<std::string>{"Easter", "Easter"}));
  EXPECT_EQ(EnglishNamesOn(2024y / 6 / 13), (std::vector<std::string>{"Ascension Of Our Lord"}));
  EXPECT_EQ(EnglishNamesOn(2024y / 6 / 14), (std::vector<std::string>{"American flag day"}));
  EXPECT_EQ(EnglishNamesOn(2019y / 6 / 16), (std::vector<std::string>{"Trinity Sunday"}));
  // Orthodox Easter on Labour Day.
  EXPECT_EQ(EnglishNamesOn(2005y / 5 / 1), (std::vector<std::string>{"Labor Day", "Easter"}));
}

// Sign 0 runs from 21 March to 20 April. Sign 9 spans the turn of the year, from 22 December to 20
// January. ZodiacPicture numbers the pictures from R_01.
TEST(Zodiac, SignsChangeOnTheirFirstDays) {
  const std::pair<year_month_day, int> cases[] = {
      {2024y / 1 / 1, 9},   {2024y / 1 / 20, 9},  {2024y / 1 / 21, 10}, {2024y / 2 / 20, 10},
      {2024y / 2 / 21, 11}, {2024y / 3 / 20, 11}, {2024y / 3 / 21, 0},  {2024y / 4 / 20, 0},
      {2024y / 4 / 21, 1},  {2024y / 6 / 21, 2},  {2024y / 6 / 22, 3},  {2024y / 7 / 23, 4},
      {2024y / 8 / 23, 4},  {2024y / 8 / 24, 5},  {2024y / 9 / 23, 5},  {2024y / 9 / 24, 6},
      {2024y / 10 / 24, 7}, {2024y / 11 / 22, 7}, {2024y / 11 / 23, 8}, {2024y / 12 / 21, 8},
      {2024y / 12 / 22, 9}, {2024y / 12 / 31, 9},
  };
  for (const auto& [day, sign] : cases) EXPECT_EQ(ZodiacSign(day), sign) << Iso(day);
  EXPECT_EQ(ZodiacPicture(0), "R_01");
  EXPECT_EQ(ZodiacPicture(11), "R_12");
}

// The year page switches exactly at 1 January: 31 December 2023 still has the previous year's
// picture.
TEST(YearAnimal, TurnsOnTheFirstOfJanuary) {
  EXPECT_EQ(CalendarSheetOn(2023y / 12 / 31, kEnglish).pages[1].picture, "R_VOSRABB");
  const CalendarSheet newYear = CalendarSheetOn(2024y / 1 / 1, kEnglish);
  EXPECT_EQ(newYear.pages[1].picture, "R_VOSDRAG");
  EXPECT_EQ(newYear.pages[1].hint, "Year Of The Dragon");
  EXPECT_EQ(YearAnimalPicture(2020), "R_VOSKRIS");
  EXPECT_EQ(YearAnimalPicture(2016), "R_VOSMONK");
  EXPECT_EQ(YearAnimalPicture(2031), "R_VOSPIG0");
}

// The sheet for 21 September has four pages. Page 0 is Virgo's picture R_06 and page 1 the year.
// Pages 2 and 3 are the two holidays; the Kulikovo hint carries 644 years since its date.
TEST(CalendarSheet, TwentyFirstOfSeptember) {
  const CalendarSheet sheet = CalendarSheetOn(2024y / 9 / 21, kEnglish);
  EXPECT_EQ(sheet.day, 21);
  EXPECT_FALSE(sheet.sunday);
  EXPECT_EQ(sheet.monthName, "September");
  ASSERT_EQ(sheet.pages.size(), 4u);
  EXPECT_EQ(sheet.pages[0].picture, "R_06");
  EXPECT_EQ(sheet.pages[0].hint, "Virgo");
  EXPECT_EQ(sheet.pages[1].picture, "R_VOSDRAG");
  EXPECT_EQ(sheet.pages[2].picture, "R_RUSGEOR");
  EXPECT_EQ(sheet.pages[2].hint,
            "The day of the victory of Russian regiments in the battle of Kulikovo "
            "(644-th anniversary, Russian Festival)");
  EXPECT_EQ(sheet.pages[3].picture, "R_PRAKRES");
  EXPECT_EQ(sheet.pages[3].hint, "Nativity Of The Virgin (The Orthodox holiday)");
}

// Hints append the anniversary and the tag's label in parentheses when there are any. 9 May 2024
// gives 79 years. 4 October gives only 67 years, 4 July only a tag label, and New Year neither.
// Language index 10 still yields "New Year".
TEST(CalendarSheet, HintsInTheChosenLanguage) {
  const CalendarSheet victory = CalendarSheetOn(2024y / 5 / 9, kRussian);
  EXPECT_EQ(victory.monthName, "Май");
  ASSERT_EQ(victory.pages.size(), 3u);
  EXPECT_EQ(victory.pages[0].hint, "Телец");
  EXPECT_EQ(victory.pages[2].hint,
            "День Победы в Великой Отечественной войне (79-летие, Российский праздник)");
  // Only an anniversary, only a tag, neither.
  EXPECT_EQ(CalendarSheetOn(2024y / 10 / 4, kEnglish).pages[2].hint,
            "Launch of the first artificial Earth satellite (67-th anniversary)");
  EXPECT_EQ(CalendarSheetOn(2024y / 7 / 4, kEnglish).pages[2].hint,
            "Independence day (Holiday United States)");
  EXPECT_EQ(CalendarSheetOn(2024y / 1 / 1, kEnglish).pages[2].hint, "New Year");
  EXPECT_EQ(CalendarSheetOn(2024y / 1 / 1, 10).pages[2].hint, "New Year");
}

// In the event's own year the age is 0, so only the tag's label stays.
TEST(CalendarSheet, AnEventNotYetHappenedHasNoAnniversary) {
  EXPECT_EQ(CalendarSheetOn(1945y / 5 / 9, kEnglish).pages[2].hint,
            "Victory day in Great Patriotic war (Russian Festival)");
}

// A day without holidays keeps just the zodiac and year pages. 22 September 2024 is Sunday.
TEST(CalendarSheet, ADayWithoutHolidaysHasTwoPages) {
  const CalendarSheet sheet = CalendarSheetOn(2024y / 3 / 5, kEnglish);
  EXPECT_EQ(sheet.pages.size(), 2u);
  EXPECT_TRUE(CalendarSheetOn(2024y / 9 / 22, kEnglish).sunday);
}

}  // namespace
}  // namespace klondar::extras
