/*
 * Works out which pages a day's calendar shows, and their texts, from tables: month and sign
 * names, sign start days, the twelve-year animal cycle and the holiday tags. CalendarSheetOn
 * builds the sheet: the sign page, the animal page, then up to kMostHolidayPages pages from
 * HolidaysOn. HolidayHint composes the hints of those holiday pages. All texts come from
 * table::kWordTexts, indexed by word and language.
 */
#include "extras/calendar_pages.h"

#include <algorithm>
#include <array>

#include "word_table.h"

namespace klondar::extras {

using namespace std::chrono;
using table::Word;

namespace {

std::string Text(Word word, int language) {
  // language must be a valid index; CalendarSheetOn forces it into range before any call.
  return table::kWordTexts[static_cast<std::size_t>(word)][static_cast<std::size_t>(language)];
}

constexpr std::array<Word, 12> kMonths = {Word::kJanuary, Word::kFebruary, Word::kMarch,
                                          Word::kApril,   Word::kMay,      Word::kJune,
                                          Word::kJuly,    Word::kAugust,   Word::kSeptember,
                                          Word::kOctober, Word::kNovember, Word::kDecember};

constexpr std::array<Word, 12> kSigns = {Word::kAries,     Word::kTaurus,   Word::kGemini,
                                         Word::kCancer,    Word::kLeo,      Word::kVirgo,
                                         Word::kLibra,     Word::kScorpio,  Word::kSagittarius,
                                         Word::kCapricorn, Word::kAquarius, Word::kPisces};

// The first day of each sign as month * 100 + day, Aries first.
constexpr std::array<int, 12> kSignStarts = {321, 421,  521,  622,  723, 824,
                                             924, 1024, 1123, 1222, 121, 221};

struct Animal {
  Word word;
  const char* picture;
};

// By year mod 12: 0 is the Monkey's year.
constexpr std::array<Animal, 12> kAnimals = {{{Word::kYearOfTheMonkey, "R_VOSMONK"},
                                              {Word::kYearOfTheRooster, "R_VOSPETU"},
                                              {Word::kYearOfTheDog, "R_VOSDOG0"},
                                              {Word::kYearOfThePig, "R_VOSPIG0"},
                                              {Word::kYearOfTheRat, "R_VOSKRIS"},
                                              {Word::kYearOfTheOx, "R_VOSBULL"},
                                              {Word::kYearOfTheTiger, "R_VOSTIGR"},
                                              {Word::kYearOfTheRabbit, "R_VOSRABB"},
                                              {Word::kYearOfTheDragon, "R_VOSDRAG"},
                                              {Word::kYearOfTheSnake, "R_VOSSNAK"},
                                              {Word::kYearOfTheHorse, "R_VOSHORS"},
                                              {Word::kYearOfTheGoat, "R_VOSKOZA"}}};

struct TagWord {
  const char* tag;
  Word word;
};

constexpr std::array<TagWord, 8> kTagWords = {{{"ENG", Word::kHolidayUk},
                                               {"RUS", Word::kRussianFestival},
                                               {"DEU", Word::kGermanHoliday},
                                               {"FRA", Word::kFrenchHoliday},
                                               {"ISP", Word::kSpanishHoliday},
                                               {"USA", Word::kHolidayUsa},
                                               {"PRA", Word::kOrthodoxHoliday},
                                               {"KAT", Word::kCatholicFeast}}};

const Animal& AnimalOf(int year) {
  // The double modulo keeps negative years in range. 2024 % 12 = 8 gives the Dragon.
  return kAnimals[static_cast<std::size_t>(((year % 12) + 12) % 12)];
}

}  // namespace

int ZodiacSign(year_month_day day) {
  const int key = static_cast<int>(static_cast<unsigned>(day.month())) * 100 +
                  static_cast<int>(static_cast<unsigned>(day.day()));
  // The sign whose start is the latest one not after the day; before 21 January it is
  // still Capricorn, which began in December.
  int best = 9;
  int bestStart = 0;
  // 20 March is 320: only 121 and 221 are not after it, and the later one, 221, makes it Pisces.
  // 25 December is 1225, where 1222 wins and gives Capricorn.
  for (int sign = 0; sign < 12; ++sign) {
    const int start = kSignStarts[static_cast<std::size_t>(sign)];
    if (start <= key && start > bestStart) {
      best = sign;
      bestStart = start;
    }
  }
  return best;
}

std::string ZodiacPicture(int sign) {
  // Out-of-range signs are clamped; sign 9 gives number 10 and so "R_10".
  const int number = std::clamp(sign, 0, 11) + 1;
  return std::string("R_") + static_cast<char>('0' + number / 10) +
         static_cast<char>('0' + number % 10);
}

std::string YearAnimalPicture(int year) { return AnimalOf(year).picture; }

std::string HolidayHint(const Holiday& holiday, int year, int language) {
  std::string hint = holiday.names[static_cast<std::size_t>(language)];
  std::vector<std::string> parts;
  // An event of a later year than the one shown has no anniversary yet.
  if (holiday.year > 0 && year > holiday.year) {
    // An event of 1812 shown in 2024 gives "212" followed by the suffix word.
    parts.push_back(std::to_string(year - holiday.year) + Text(Word::kAnniversarySuffix, language));
  }
  // A tag matching none of the eight adds no part.
  for (const TagWord& tagWord : kTagWords) {
    if (holiday.tag == tagWord.tag) parts.push_back(Text(tagWord.word, language));
  }
  if (parts.empty()) return hint;
  hint += " (" + parts[0];
  // Only the first two parts are written. With distinct tags, these are the anniversary and one
  // tag word.
  if (parts.size() > 1) hint += ", " + parts[1];
  return hint + ")";
}

CalendarSheet CalendarSheetOn(year_month_day day, int language) {
  // Any other index falls back to 0.
  if (language < 0 || language >= kCalendarLanguages) language = 0;
  const int year = static_cast<int>(day.year());
  CalendarSheet sheet;
  sheet.day = static_cast<int>(static_cast<unsigned>(day.day()));
  // Goes through sys_days to get the weekday.
  sheet.sunday = weekday{sys_days{day}} == Sunday;
  // Months count from 1, the table from 0.
  sheet.monthName = Text(kMonths[static_cast<unsigned>(day.month()) - 1], language);
  const int sign = ZodiacSign(day);
  sheet.pages.push_back(
      {ZodiacPicture(sign), Text(kSigns[static_cast<std::size_t>(sign)], language)});
  sheet.pages.push_back({AnimalOf(year).picture, Text(AnimalOf(year).word, language)});
  const std::vector<Holiday> holidays = HolidaysOn(day);
  // Holidays past the sixth are dropped, so the sheet has at most eight pages.
  for (std::size_t i = 0; i < holidays.size() && i < kMostHolidayPages; ++i) {
    sheet.pages.push_back({holidays[i].picture, HolidayHint(holidays[i], year, language)});
  }
  return sheet;
}

}  // namespace klondar::extras
