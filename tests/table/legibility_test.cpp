// What the bubbles say stays inside them in every language at every window size.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>
#include <vector>

#include "table/look/fonts.h"
#include "table/look/words.h"
#include "table/scene/speech_bubble.h"
#include "table/scene/table_layout.h"

namespace klondar::table {
namespace {

std::vector<WindowGeometry> SomeWindows() {
  std::vector<WindowGeometry> windows;
  for (const WindowSize size :
       {WindowSize::kSmall, WindowSize::kAverage1, WindowSize::kAverage2, WindowSize::kLarge}) {
    windows.push_back(GeometryFor(size, {}));
  }
  for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
    windows.push_back(GeometryFor(WindowSize::kFullScreen, screen));
  }
  return windows;
}

std::string Where(const WindowGeometry& g, int language) {
  return std::to_string(g.client.width()) + " x " + std::to_string(g.client.height()) +
         ", language " + std::to_string(language);
}

class EveryLanguage : public ::testing::Test {
 protected:
  ~EveryLanguage() override { SetLanguage(0); }
};

TEST_F(EveryLanguage, WhatTheBubblesSayStaysInsideThem) {
  const Word said[] = {
      Word::kPass,       Word::kToPlay,           Word::kNoCombinations,  Word::kWeakCombination,
      Word::kBella,      Word::kContractMade,     Word::kContractFailed,  Word::kDealThrownIn,
      Word::kYouWon,     Word::kYouLose,          Word::kDrawnGame,       Word::kFollowSuit,
      Word::kPlayATrump, Word::kPlayAHigherTrump, Word::kIReplaceTheSeven};
  for (const WindowGeometry& g : SomeWindows()) {
    const QRect bubble = LayoutTable(g).bubble[2];
    const QRect area = BubbleTextRect(bubble, g);
    EXPECT_TRUE(bubble.contains(area));
    for (int language = 0; language < kLanguageCount; ++language) {
      ASSERT_TRUE(SetLanguage(language));
      for (const Word word : said) {
        const QString text = Text(word);
        const int size = FittingFontSize(
            [&](int pixels) { return QFontMetrics(TableFont(pixels)).horizontalAdvance(text); },
            [&](double v) { return g.Scaled(v); });
        const QRect needed =
            QFontMetrics(TableFont(size)).boundingRect(area, kBubbleTextFlags, text);
        EXPECT_TRUE(area.contains(needed))
            << Where(g, language) << " " << text.toStdString() << " needs " << needed.width()
            << " x " << needed.height() << " of " << area.width() << " x " << area.height();
      }
    }
  }
}

}  // namespace
}  // namespace klondar::table
