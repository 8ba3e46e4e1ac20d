// The texts that name and explain the table's figures stay whole in every language at every
// window size: the score boards' captions, what the bubbles say, the club list's heading.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>
#include <vector>

#include "table/look/fonts.h"
#include "table/look/words.h"
#include "table/scene/score_board.h"
#include "table/scene/speech_bubble.h"
#include "table/scene/table_layout.h"
#include "table/shell/club_menu.h"

namespace klondar::table {
namespace {

// Six windows: the four fixed sizes and full screen on two screens.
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

// Failure prefix naming the window size and the language index.
std::string Where(const WindowGeometry& g, int language) {
  return std::to_string(g.client.width()) + " x " + std::to_string(g.client.height()) +
         ", language " + std::to_string(language);
}

// Tests change the language, which is shared by the whole program; the destructor sets it back to
// 0 even when an ASSERT ends a test early, so the next test starts from the first language.
class EveryLanguage : public ::testing::Test {
 protected:
  ~EveryLanguage() override { SetLanguage(0); }
};

// The board's geometry is checked once per window in language 0, then each caption is measured in
// every language.
TEST_F(EveryLanguage, ScoreBoardCaptionsFitBesideTheMarksAndAboveTheirFigures) {
  for (const WindowGeometry& g : SomeWindows()) {
    // Only board 1 is tested; its parts are laid out in the same coordinates as the board.
    const QRect board = LayoutTable(g).board[1];
    const BoardParts parts = LayoutBoard(board, g);
    for (const QRect& part :
         {parts.mark, parts.star, parts.totalCaption, parts.total, parts.dealCaption, parts.deal}) {
      EXPECT_TRUE(board.contains(part)) << Where(g, 0);
    }
    for (const QRect& caption : {parts.totalCaption, parts.dealCaption}) {
      for (const QRect& other : {parts.mark, parts.star, parts.total, parts.deal}) {
        EXPECT_FALSE(caption.intersects(other)) << Where(g, 0);
      }
    }
    EXPECT_FALSE(parts.totalCaption.intersects(parts.dealCaption));
    // Each caption ends above the middle of its figure, so it sits over the figure and not beside
    // it.
    EXPECT_LT(parts.totalCaption.bottom(), parts.total.center().y());
    EXPECT_LT(parts.dealCaption.bottom(), parts.deal.center().y());
    for (int language = 0; language < kLanguageCount; ++language) {
      ASSERT_TRUE(SetLanguage(language));
      for (const auto& [word, rect] : {std::pair{Word::kBoardGameTotal, parts.totalCaption},
                                       std::pair{Word::kBoardDealPoints, parts.dealCaption}}) {
        const QString caption = Text(word);
        // BoardCaptionPixels picks a pixel size by calling this measure; the test then measures
        // again at the chosen size and requires the caption to fit the caption's width.
        const auto width = [&](int pixels) {
          return QFontMetrics(TableFont(pixels)).horizontalAdvance(caption);
        };
        const int pixels = BoardCaptionPixels(width, rect.width(), g);
        EXPECT_LE(width(pixels), rect.width())
            << Where(g, language) << " " << caption.toStdString();
      }
    }
  }
}

// Fifteen phrases a bubble can show, each measured in every language at every window size.
TEST_F(EveryLanguage, WhatTheBubblesSayStaysInsideThem) {
  const Word said[] = {
      Word::kPass,       Word::kToPlay,           Word::kNoCombinations,  Word::kWeakCombination,
      Word::kBella,      Word::kContractMade,     Word::kContractFailed,  Word::kDealThrownIn,
      Word::kYouWon,     Word::kYouLose,          Word::kDrawnGame,       Word::kFollowSuit,
      Word::kPlayATrump, Word::kPlayAHigherTrump, Word::kIReplaceTheSeven};
  for (const WindowGeometry& g : SomeWindows()) {
    // Bubble 2 is the one tested; the text area must lie inside it.
    const QRect bubble = LayoutTable(g).bubble[2];
    const QRect area = BubbleTextRect(bubble, g);
    EXPECT_TRUE(bubble.contains(area));
    for (int language = 0; language < kLanguageCount; ++language) {
      ASSERT_TRUE(SetLanguage(language));
      for (const Word word : said) {
        const QString text = Text(word);
        // FittingFontSize gets a width measure for this text and the geometry's scaling, so the
        // size can differ per text and per window.
        const int size = FittingFontSize(
            [&](int pixels) { return QFontMetrics(TableFont(pixels)).horizontalAdvance(text); },
            [&](double v) { return g.Scaled(v); });
        // The measured rectangle is the one Qt gives for drawing the text in the area with the
        // bubble's own flags, so it reflects the drawn layout.
        const QRect needed =
            QFontMetrics(TableFont(size)).boundingRect(area, kBubbleTextFlags, text);
        EXPECT_TRUE(area.contains(needed))
            << Where(g, language) << " " << text.toStdString() << " needs " << needed.width()
            << " x " << needed.height() << " of " << area.width() << " x " << area.height();
      }
    }
  }
}

TEST_F(EveryLanguage, TheClubListHeadingFitsItsColumns) {
  for (const WindowGeometry& g : SomeWindows()) {
    const ClubMenuLayout layout = LayoutClubMenu(g);
    for (int view = 1; view <= 2; ++view) {
      // Columns come in the heading's own coordinates, so they are checked against a rectangle of
      // the heading's size at the origin.
      const std::vector<QRect> columns = ClubColumns(view, layout.heading.height(), g);
      for (std::size_t c = 0; c < columns.size(); ++c) {
        EXPECT_TRUE(QRect(QPoint(0, 0), layout.heading.size()).contains(columns[c]));
        if (c > 0) {
          // Columns go left to right: no column may start before the previous one ends.
          EXPECT_LE(columns[c - 1].right(), columns[c].left());
        }
      }
      for (int language = 0; language < kLanguageCount; ++language) {
        ASSERT_TRUE(SetLanguage(language));
        const QStringList cells = ClubHeadingCells(view);
        // Each language must give exactly one heading cell per column; the ASSERT stops before
        // cells are indexed by column.
        ASSERT_EQ(static_cast<std::size_t>(cells.size()), columns.size());
        // One font size serves every column of a view, so each cell is measured with the same
        // metrics.
        const QFontMetrics metrics(TableFont(ClubHeadingPixels(view, g)));
        for (std::size_t c = 0; c < columns.size(); ++c) {
          const QString& caption = cells[static_cast<qsizetype>(c)];
          EXPECT_LE(metrics.horizontalAdvance(caption), columns[c].width())
              << Where(g, language) << " view " << view << " " << caption.toStdString();
        }
      }
    }
  }
}

}  // namespace
}  // namespace klondar::table
