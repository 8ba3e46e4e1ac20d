// The vocabulary: complete in ten languages, the English column exactly as the program
// shows it, the language suffixes, the font roles, and glyphs for every text.
#include "table/look/words.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGlyphRun>
#include <QTextLayout>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "table/look/font_roles.h"
#include "table/look/fonts.h"

namespace klondar::table {
namespace {

// Column index of the Korean texts in kWordTexts; the tests use it for the one entry allowed to be
// empty and to switch the program to Korean.
constexpr int kKorean = 9;

// Converts the table cell to std::string, so it relies on the cell being non-null, which the first
// test asserts for every word and language before calling it.
std::string Entry(int word, int language) {
  return kWordTexts[static_cast<std::size_t>(word)][static_cast<std::size_t>(language)];
}

// The fixture's lines with the file's escapes turned into line breaks.
std::vector<std::string> CatalogueEnglish() {
  // A failed open is reported with the path but does not stop the test; readAll then yields
  // nothing, the list comes back empty, and the caller's size check fails instead.
  QFile file(KLONDAR_CATALOGUE_ENGLISH);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << KLONDAR_CATALOGUE_ENGLISH;
  std::vector<std::string> texts;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    // Empty lines and lines beginning with '#' carry no text and are skipped.
    if (raw.isEmpty() || raw.startsWith('#')) continue;
    // The two-character escapes backslash-n and backslash-r become real line-feed and
    // carriage-return characters, so a catalogue line written with "\n\r" matches a word that
    // holds the actual control pair; raw is const, so it is copied before replace changes it.
    texts.push_back(QByteArray(raw).replace("\\n", "\n").replace("\\r", "\r").toStdString());
  }
  return texts;
}

// Each cell must exist, which is asserted fatally so Entry never sees null, and must be non-empty,
// with one exception required to be empty: the Korean text of kHistoryPlayer.
TEST(Words, EveryWordHasTenTextsAndOnlyTheKoreanHistoryHeadingIsEmpty) {
  for (int w = 0; w < kWordCount; ++w) {
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      ASSERT_NE(kWordTexts[static_cast<std::size_t>(w)][static_cast<std::size_t>(lang)], nullptr);
      const bool keptEmpty = w == static_cast<int>(Word::kHistoryPlayer) && lang == kKorean;
      EXPECT_EQ(Entry(w, lang).empty(), keptEmpty)
          << "word " << w << " (" << Entry(w, 0) << "), language " << lang;
    }
  }
}

TEST(Words, EnglishColumnHoldsEveryCatalogueTextExactly) {
  std::set<std::string> english;
  // The English column goes into a set, so duplicates collapse and order does not matter; the
  // check runs one way only, as every catalogue text must appear, while extra words absent from
  // the catalogue are not flagged.
  for (int w = 0; w < kWordCount; ++w) english.insert(Entry(w, 0));
  const std::vector<std::string> catalogue = CatalogueEnglish();
  // Requiring more than 400 texts keeps a missing or truncated fixture from passing with nothing
  // to compare.
  ASSERT_GT(catalogue.size(), 400u);
  for (const std::string& text : catalogue) {
    EXPECT_TRUE(english.count(text)) << "no word shows \"" << text << "\"";
  }
}

// Texts joined to others at the point of use keep the shape the joining relies on: the
// line break inside, the space before what follows; and no escape is left unturned.
TEST(Words, LineBreaksAndJoiningSpacesCarryIntoEveryLanguage) {
  // These columns must keep a trailing space wherever English has one; English itself (0) is the
  // reference, and columns 5, 8 and 9 (Chinese, Japanese, Korean in the table below) are left out.
  const std::array<int, 6> spacedScripts{1, 2, 3, 4, 6, 7};  // Cyrillic and Latin columns
  for (int w = 0; w < kWordCount; ++w) {
    const std::string english = Entry(w, 0);
    // A line break is the pair line-feed then carriage-return; a non-empty translation must
    // contain it exactly when the English text does, and empty texts are exempt.
    const bool lineBreak = english.find("\n\r") != std::string::npos;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      const std::string text = Entry(w, lang);
      // A backslash left in any text means an escape was not turned into its character.
      EXPECT_EQ(text.find('\\'), std::string::npos) << text;
      if (!text.empty()) {
        EXPECT_EQ(text.find("\n\r") != std::string::npos, lineBreak) << text;
      }
    }
    // Only English texts that end in a space impose the trailing space on the spaced columns.
    if (english.empty() || english.back() != ' ') continue;
    for (int lang : spacedScripts) EXPECT_EQ(Entry(w, lang).back(), ' ') << Entry(w, lang);
  }
  // These three words are the same in every language: each column from 1 on must equal the English
  // text.
  for (Word same : {Word::kMrX, Word::kWindowCaption, Word::kTitleLine}) {
    for (int lang = 1; lang < kLanguageCount; ++lang) {
      EXPECT_EQ(Entry(static_cast<int>(same), lang), Entry(static_cast<int>(same), 0));
    }
  }
}

// Japanese and Korean use the English text pictures but voices of their own; the other languages
// use one suffix for both.
TEST(Words, TextPicturesAndVoicesFollowTheLanguage) {
  struct Case {
    const char* name;
    const char* picture;
    const char* voice;
    const char* yes;
  };
  const std::array<Case, kLanguageCount> cases{{
      {"English", "Eng", "Eng", "Yes"},
      {"Русский", "Rus", "Rus", "Да"},
      {"Deutsche", "Deu", "Deu", "Ja"},
      {"Français", "Fra", "Fra", "Oui"},
      {"Español", "Spa", "Spa", "Sí"},
      {"中文", "Chi", "Chi", "是"},
      {"Italiano", "Ita", "Ita", "Sì"},
      {"Čeština", "Cze", "Cze", "Ano"},
      {"日本", "Eng", "Jap", "はい"},
      {"한국인", "Eng", "Kor", "예"},
  }};
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    // The language is set for the whole program, not per test, so each case reads the state just
    // set.
    ASSERT_TRUE(SetLanguage(lang));
    const Case& c = cases[static_cast<std::size_t>(lang)];
    EXPECT_EQ(LanguageName(lang), QString::fromUtf8(c.name));
    EXPECT_EQ(PictureSuffix(), c.picture);
    EXPECT_EQ(VoiceSuffix(), c.voice);
    EXPECT_EQ(Text(Word::kYes), QString::fromUtf8(c.yes));
  }
  ASSERT_TRUE(SetLanguage(kKorean));
  EXPECT_EQ(Text(Word::kHistoryPlayer), "");
  EXPECT_EQ(Text(Word::kPlayer), QString::fromUtf8("플레이어"));
  // Index 10 is one past the last language; the name lookup returns an empty string there.
  EXPECT_TRUE(LanguageName(10).isEmpty());
  // English is restored so later tests, which share the program-wide language, start from column
  // 0.
  ASSERT_TRUE(SetLanguage(0));
}

// The height is the base height times the role's scale in percent, rounded half up: 17 at 150
// gives 25.5, shown as 26; 17 at 50 gives 8.5, shown as 9; 15 at 50 gives 7.5, shown as 8.
TEST(FontRoles, HeightsScaleByTheRoleAndRoundToNearest) {
  EXPECT_EQ(FontRoleChoiceOf(FontRole::kFixed).family, "FixedSys");
  EXPECT_EQ(FontHeightFor(17, FontRole::kSerif), 17);
  ASSERT_TRUE(SetFontRoleChoice(FontRole::kSerif, {"Comic Sans MS", 150}));
  EXPECT_EQ(FontHeightFor(17, FontRole::kSerif), 26);  // 25.5
  EXPECT_EQ(FontHeightFor(17, FontRole::kDecor), 17);  // the other roles keep their scale
  ASSERT_TRUE(SetFontRoleChoice(FontRole::kSerif, {"Comic Sans MS", 50}));
  EXPECT_EQ(FontHeightFor(17, FontRole::kSerif), 9);  // 8.5
  EXPECT_EQ(FontHeightFor(15, FontRole::kSerif), 8);  // 7.5
  // A scale outside 50 to 150 or an empty family is refused, and a refused call leaves the
  // previous choice in place, which is why the scale still reads 50.
  EXPECT_FALSE(SetFontRoleChoice(FontRole::kSerif, {"Comic Sans MS", 151}));
  EXPECT_FALSE(SetFontRoleChoice(FontRole::kSerif, {"Comic Sans MS", 49}));
  EXPECT_FALSE(SetFontRoleChoice(FontRole::kSerif, {"", 100}));
  EXPECT_EQ(FontRoleChoiceOf(FontRole::kSerif).scale, 50);
  // The default choice is restored so the serif height is 17 again for any later test.
  ASSERT_TRUE(SetFontRoleChoice(FontRole::kSerif, DefaultFontRoleChoice(FontRole::kSerif)));
  EXPECT_EQ(FontHeightFor(17, FontRole::kSerif), 17);

  // Role captions are looked up in the current language, so switching to Russian changes them.
  ASSERT_TRUE(SetLanguage(1));
  EXPECT_EQ(FontRoleCaption(FontRole::kConew), QString::fromUtf8("Особый шрифт 2"));
  ASSERT_TRUE(SetLanguage(0));
  EXPECT_EQ(FontRoleCaption(FontRole::kDecor), "Large font");
  EXPECT_EQ(FontRoleCaption(FontRole::kFixed), "Special font 1");
}

// Glyph 0 is the font's "missing" box: every character of every text must come out of
// the table's font or a fallback font installed with it (the CJK font among them).
TEST(Words, EveryTextHasGlyphsInTheTableFont) {
  const QFont font = TableFont(20);
  for (int w = 0; w < kWordCount; ++w) {
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      QString text = QString::fromUtf8(Entry(w, lang));
      // Line-break characters are not drawn, so they are removed before the text is shaped.
      text.remove('\n').remove('\r');
      QTextLayout layout(text, font);
      // A single line is laid out so that glyphRuns returns the shaped text, split by the font
      // actually chosen for each run, fallback fonts included.
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
          // The run's font family in the message names the font that lacked the character.
          EXPECT_NE(glyph, 0u) << text.toStdString() << " in "
                               << run.rawFont().familyName().toStdString();
        }
      }
    }
  }
}

}  // namespace
}  // namespace klondar::table
