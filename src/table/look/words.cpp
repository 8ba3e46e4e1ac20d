/*
 * Looks up each word's text in the current language in kWordTexts, a table indexed by word and
 * then by language. Engine texts are turned into shown text by matching their parts against the
 * English column, index 0. The current language is a single global index shared by every call.
 */
#include "table/look/words.h"

#include <QStringList>

namespace klondar::table {
namespace {
int currentLanguage = 0;
}

bool SetLanguage(int language) {
  if (language < 0 || language >= kLanguageCount) return false;
  currentLanguage = language;
  return true;
}

int Language() { return currentLanguage; }

QString Text(Word word) {
  // currentLanguage is written only after SetLanguage's range check, so it always indexes a column
  // of the table.
  return QString::fromUtf8(
      kWordTexts[static_cast<std::size_t>(word)][static_cast<std::size_t>(currentLanguage)]);
}

QString LanguageName(int language) {
  if (language < 0 || language >= kLanguageCount) return {};
  return QString::fromUtf8(kWordTexts[static_cast<std::size_t>(Word::kLanguageName)]
                                     [static_cast<std::size_t>(language)]);
}

QString PictureSuffix() { return Text(Word::kPictureSuffix); }

QString VoiceSuffix() { return Text(Word::kVoiceSuffix); }

std::optional<Word> WordFromEnglish(std::string_view english) {
  // A linear search over every word; the first word whose English text matches is returned.
  for (int i = 0; i < kWordCount; ++i) {
    if (english == kWordTexts[static_cast<std::size_t>(i)][0]) return static_cast<Word>(i);
  }
  return std::nullopt;
}

QString ShownText(const std::string& engineText) {
  const QString joiner = QStringLiteral(" + ");
  // A text "A + B" is split into "A" and "B". Each part that matches a word's English text is
  // translated, any other part such as a name stays as it is, and the parts are joined again with
  // the same separator.
  QStringList parts = QString::fromUtf8(engineText).split(joiner);
  for (QString& part : parts) {
    if (const auto word = WordFromEnglish(part.toStdString())) part = Text(*word);
  }
  return parts.join(joiner);
}

}  // namespace klondar::table
