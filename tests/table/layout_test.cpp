// Window scaling, where the table's and the menu's pieces lie at every window size, hand
// rows and the card under the pointer.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "table/look/fonts.h"
#include "table/look/window_geometry.h"
#include "table/scene/chat_panel.h"
#include "table/scene/hand_layout.h"
#include "table/scene/table_layout.h"
#include "table/shell/club_menu.h"
#include "table/shell/menu_painter.h"

namespace klondar::table {
namespace {

using Pieces = std::vector<std::pair<std::string, QRect>>;

// Every window the game can have: the four fixed sizes and full screen on screens of
// several shapes.
std::vector<WindowGeometry> EveryWindow() {
  // Nine geometries in all: the four fixed sizes, built with an empty screen size, then full
  // screen on 16:9, 5:4, near-16:9, ultrawide and 4:3 screens, so layouts are tried at widely
  // differing aspect ratios.
  std::vector<WindowGeometry> windows;
  for (const WindowSize size :
       {WindowSize::kSmall, WindowSize::kAverage1, WindowSize::kAverage2, WindowSize::kLarge}) {
    windows.push_back(GeometryFor(size, {}));
  }
  for (const QSize screen : {QSize(1920, 1080), QSize(1280, 1024), QSize(1366, 768),
                             QSize(2560, 1080), QSize(1024, 768)}) {
    windows.push_back(GeometryFor(WindowSize::kFullScreen, screen));
  }
  return windows;
}

// Each piece lies wholly inside the window and covers no other.
void ExpectApartInside(const Pieces& pieces, const WindowGeometry& g) {
  // Pieces are in client coordinates, so the window is the client size placed at the origin; the
  // prefix names the size in every failure message.
  const QRect window(QPoint(0, 0), g.client);
  const std::string where =
      std::to_string(g.client.width()) + " x " + std::to_string(g.client.height()) + ": ";
  // The inner loop starts past i, so each pair of pieces is checked once and no piece is checked
  // against itself.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(window.contains(pieces[i].second)) << where << pieces[i].first << " is cut off";
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      EXPECT_FALSE(pieces[i].second.intersects(pieces[j].second))
          << where << pieces[i].first << " overlaps " << pieces[j].first;
    }
  }
}

// Each geometry is laid out afresh, and every named area plus the two face-up stock cards must fit
// the window without touching one another.
TEST(TableLayout, AtEverySizeTheAreasAndTheStockCardsLieApartInsideTheWindow) {
  for (const WindowGeometry& g : EveryWindow()) {
    const TableLayout t = LayoutTable(g);
    // Cards placed by the layout functions take the geometry's card size, so each card's rectangle
    // is its top-left plus this size.
    const QSize card(g.cardWidth, g.cardHeight);
    // The stock area is left out: the face-up cards lie on it, wider than it when both show.
    Pieces pieces = {{"hand 1", t.hand[1]},
                     {"hand 2", t.hand[2]},
                     {"board 1", t.board[1]},
                     {"board 2", t.board[2]},
                     {"bubble 1", t.bubble[1]},
                     {"bubble 2", t.bubble[2]},
                     {"clock 1", t.clock[1]},
                     {"clock 2", t.clock[2]},
                     {"centre", t.centre},
                     {"panel", t.panel},
                     {"Button7", t.button7},
                     {"Button8", t.button8},
                     {"chat log", t.chatLog},
                     {"chat line", t.chatLine},
                     {"send button", t.chatSend},
                     {"freza", QRect(FrezaAt(t, g), card)},
                     {"turned-up card", QRect(TurnedUpAt(t, g, true), card)}};
    // The stock area itself is not in this list; only the cards drawn on it are.
    ExpectApartInside(pieces, g);
    // The count of the stock stays readable under the face-up cards.
    const QRect plate = CountPlateRect(t, g);
    // The count plate is checked only against the face-up cards: the freza (second to last piece)
    // and, on the next line, the turned-up card (last piece).
    ExpectApartInside({{"count", plate}, pieces[pieces.size() - 2]}, g);
    ExpectApartInside({{"count", plate}, pieces.back()}, g);
    // With the flag false the turned-up card takes its other position, named "alone" here, and the
    // plate must clear that position as well.
    ExpectApartInside(
        {{"count", plate}, {"turned-up card alone", QRect(TurnedUpAt(t, g, false), card)}}, g);
    // The pile drawn under the face-up cards stays inside the stock area.
    EXPECT_TRUE(t.stock.contains(PileRect(t, g)));
    // Tricks and combinations stay on the table centre.
    for (int player = 1; player <= 2; ++player) {
      // Players are numbered 1 and 2, as in the hand, board and bubble arrays.
      EXPECT_TRUE(t.centre.contains(QRect(TrickCardAt(t, g, player), card)));
    }
    // Every combination size from 1 to 9 and every place in it: 45 card positions, all on the
    // table centre.
    for (int count = 1; count <= 9; ++count) {
      for (int place = 1; place <= count; ++place) {
        EXPECT_TRUE(t.centre.contains(QRect(CombinationCardAt(t, g, place, count), card)))
            << "place " << place << " of " << count;
      }
    }
  }
}

// For each of the chat's lines, the longest text the log can show must fit inside its frame less a
// scaled margin.
TEST(TableLayout, TheChatHoldsItsFourLinesAndKeepsToOneColumnAtEverySize) {
  for (const WindowGeometry& g : EveryWindow()) {
    const TableLayout t = LayoutTable(g);
    // The chat font's pixel size depends on the geometry, so the metrics are rebuilt for each
    // window.
    const QFontMetrics metrics(TableFont(ChatFontPixels(g)));
    for (int line = 0; line < ChatPanel::kLines; ++line) {
      // The widest line (the text allowed before a cut and the mark of the cut), as high as
      // the font, stays off the frame's edge.
      const int widest = ChatTextWidth(g) + metrics.horizontalAdvance("...");
      // A line's cell starts at the line's own top-left and is as wide as the longest allowed text
      // and as tall as one font line.
      const QRect cell(ChatLineRect(t.chatLog, g, line).topLeft(), QSize(widest, metrics.height()));
      // A margin of 3 design pixels, passed through the geometry's scaling, is kept clear on every
      // side of the log.
      const int edge = g.Scaled(3);
      EXPECT_TRUE(t.chatLog.adjusted(edge, edge, -edge, -edge).contains(cell))
          << g.client.width() << ": line " << line;
    }
    // The chat line and its button keep to the log's width however wide the screen.
    EXPECT_EQ(t.chatLine.left(), t.chatLog.left()) << g.client.width();
    // The entry line shares the log's left edge and the send button its right edge, so the row
    // spans exactly the log's width.
    EXPECT_EQ(t.chatSend.right(), t.chatLog.right()) << g.client.width();
  }
}

// The menu's pictures, caption and two buttons keep apart inside the window, and the clock panels
// are present only from 1290 x 850 upward.
TEST(MenuLayout, AtEverySizeThePiecesLieApartAndTheClocksShowFrom1290x850) {
  for (const WindowGeometry& g : EveryWindow()) {
    const MenuLayout m = LayoutMenu(g);
    Pieces pieces = {{"picture 1", m.scrolls[0]},
                     {"picture 2", m.scrolls[1]},
                     {"caption", m.caption},
                     {"New Player", m.newPlayer},
                     {"Exit", m.exit}};
    // Of the fixed sizes, 760 x 500 and 990 x 650 fall below the limit, while 1290 x 850 (just
    // reaching it) and 1520 x 1000 have clocks.
    const bool big = g.client.width() >= 1290 && g.client.height() >= 850;
    EXPECT_EQ(m.clocks.has_value(), big) << g.client.width() << " x " << g.client.height();
    if (m.clocks) {
      pieces.push_back({"time of day", (*m.clocks)[0]});
      pieces.push_back({"information", (*m.clocks)[1]});
      // The clock panel stays at 115 x 64 at every scale, unlike the scaled pieces around it.
      EXPECT_EQ((*m.clocks)[0].size(), QSize(115, 64));
      EXPECT_GT((*m.clocks)[0].top(), m.scrolls[0].bottom());
      // The information panel's left edge lies 7 pixels left of the second picture's left edge.
      EXPECT_EQ((*m.clocks)[1].left(), m.scrolls[1].left() - 7);
    }
    ExpectApartInside(pieces, g);
    // The pictures stay 160 x 200 at every scale, so only their positions follow the window.
    EXPECT_EQ(m.scrolls[0].size(), QSize(160, 200));
  }
  // The pictures' centres follow the stretch: at 2.0 the left one stands at (94, 680).
  EXPECT_EQ(LayoutMenu(GeometryFor(WindowSize::kLarge, {})).scrolls[0].topLeft(), QPoint(94, 680));
}

// The two menu animations, the menu's pieces and the club menu's pieces must all keep apart, and
// the animations sit level with the title on either side of it.
TEST(MenuLayout, TheAnimationsFlankTheTitleClearOfEveryButton) {
  for (const WindowGeometry& g : EveryWindow()) {
    const MenuLayout m = LayoutMenu(g);
    const ClubMenuLayout club = LayoutClubMenu(g);
    Pieces pieces = {{"animation 1", m.animations[0]}, {"animation 2", m.animations[1]},
                     {"picture 1", m.scrolls[0]},      {"picture 2", m.scrolls[1]},
                     {"New Player", m.newPlayer},      {"Exit", m.exit},
                     {"Top Ten", club.topTen},         {"Mode", club.mode},
                     {"History", club.history},        {"club list heading", club.heading}};
    // Members are added under numbered names, so a failure says which row overlaps.
    for (std::size_t i = 0; i < club.members.size(); ++i) {
      pieces.push_back({"member " + std::to_string(i + 1), club.members[i]});
    }
    ExpectApartInside(pieces, g);
    const std::string where =
        std::to_string(g.client.width()) + " x " + std::to_string(g.client.height());
    for (const QRect& a : m.animations) {
      // Each animation is a square of 96 design pixels, scaled.
      EXPECT_EQ(a.size(), QSize(g.Scaled(96), g.Scaled(96))) << where;
      // Vertical centres may differ from the caption's by at most 6 scaled pixels.
      EXPECT_LE(std::abs(a.center().y() - m.caption.center().y()), g.Scaled(6)) << where;
    }
    // The title's letters take about 345 of its 460 design pixels: both stay off them.
    EXPECT_GE(m.caption.center().x() - m.animations[0].right(), g.Scaled(180)) << where;
    EXPECT_GE(m.animations[1].left() - m.caption.center().x(), g.Scaled(180)) << where;
    // QRect::right() is left + width - 1, so a pair mirrored about the window's centre has left0 +
    // right1 = width - 1; the 2-pixel tolerance allows for rounding.
    EXPECT_NEAR(m.animations[0].left() + m.animations[1].right(), g.client.width() - 1, 2)
        << where << ": mirrored";
  }
}

// Builds a hand whose slots 1 to count hold cards made from the slot numbers, with every other
// slot, slot 0 included, left as kEmptyCard.
HandCards Hand(int count) {
  HandCards cards;
  cards.fill(kEmptyCard);
  for (int slot = 1; slot <= count; ++slot) cards[slot] = CardFromNumber(slot);
  return cards;
}

// Each fixed size has its own client size, scale factor and card size; only the smallest size has
// largePictures false.
TEST(WindowGeometry, SizesFactorsAndCards) {
  struct Case {
    WindowSize size;
    QSize client;
    double s;
    int cardWidth, cardHeight;
    bool large;
  };
  const Case cases[] = {
      {WindowSize::kSmall, {760, 500}, 1.0, 71, 96, false},
      {WindowSize::kAverage1, {990, 650}, 1.3, 92, 125, true},
      {WindowSize::kAverage2, {1290, 850}, 1.7, 121, 163, true},
      {WindowSize::kLarge, {1520, 1000}, 2.0, 146, 198, true},
  };
  for (const Case& c : cases) {
    const WindowGeometry g = GeometryFor(c.size, {});
    EXPECT_EQ(g.client, c.client);
    EXPECT_DOUBLE_EQ(g.s, c.s);
    EXPECT_EQ(g.cardWidth, c.cardWidth);
    EXPECT_EQ(g.cardHeight, c.cardHeight);
    EXPECT_EQ(g.largePictures, c.large);
  }
}

// On a 1920 x 1080 screen the horizontal stretch is 1920 / 760 = 2.526 and the vertical one 1080 /
// 500 = 2.16, and the uniform factor s takes the smaller of the two.
TEST(WindowGeometry, FullScreenKeepsCentresWhereTheStretchPutsThem) {
  const WindowGeometry g = GeometryFor(WindowSize::kFullScreen, {1920, 1080});
  EXPECT_NEAR(g.sx, 2.526, 0.001);
  EXPECT_DOUBLE_EQ(g.sy, 2.16);
  EXPECT_DOUBLE_EQ(g.s, 2.16);
  // Full screen uses the same card size as kLarge.
  EXPECT_EQ(g.cardWidth, 146);
  EXPECT_EQ(g.cardHeight, 198);
  // The stock (610, 128, 100 x 170): uniform size, centre at the stretched centre.
  const QRect stock = g.Place({610, 128, 100, 170});
  // Size scales by s alone: 100 x 2.16 = 216 and 170 x 2.16 = 367.2, which becomes 367.
  EXPECT_EQ(stock.size(), QSize(216, 367));
  // The design centre (660, 213) is the stock's left plus half its width and top plus half its
  // height; each coordinate is stretched by its own axis factor.
  EXPECT_NEAR(stock.center().x(), 660 * g.sx, 1.5);
  EXPECT_NEAR(stock.center().y(), 213 * g.sy, 1.5);
}

// The row runs from 170 to 590, 420 pixels wide, and each card takes 74 pixels side by side (71
// wide plus a 3-pixel gap).
TEST(HandLayout, SideBySideWhenTheyFitElseOverlapping) {
  const HandRow six = LayoutHand(Hand(6), 170, 590, 71);
  // 6 x 74 = 444 > 420: overlapping with step (420 - 74) / 5 = 69.
  EXPECT_EQ(six.x[1], 170);
  EXPECT_EQ(six.x[6], 170 + 5 * 69);
  const HandRow eight = LayoutHand(Hand(8), 170, 590, 71);
  // Eight cards give a step of (420 - 74) / 7 = 49.4, cut to 49.
  EXPECT_EQ(eight.x[2] - eight.x[1], 49);
  const HandRow five = LayoutHand(Hand(5), 170, 590, 71);
  // 5 x 74 = 370 fits: centred, first x = 170 + 210 - 185.
  EXPECT_EQ(five.x[1], 195);
  EXPECT_EQ(five.x[5], 195 + 4 * 74);
}

// The hand-cursor test relies on the eight-card row's 49-pixel step, so each card except the last
// answers only for the strip of 49 pixels not covered by its neighbour.
TEST(HandLayout, CardUnderXCoversStripsSkipsEmptiesAndEndsAtTheLastEdge) {
  HandCards cards = Hand(8);
  const HandRow row = LayoutHand(cards, 170, 590, 71);
  // Left of the first card no card is hit, shown by 0.
  EXPECT_EQ(CardUnderX(row, 169), 0);
  EXPECT_EQ(CardUnderX(row, 170), 1);
  EXPECT_EQ(CardUnderX(row, 170 + 48), 1);
  // x = 219 is past card 1's strip of 49 pixels and falls on card 2.
  EXPECT_EQ(CardUnderX(row, 170 + 49), 2);
  // The last card is uncovered, so all 71 pixels of it count, from x[8] to x[8] + 70.
  EXPECT_EQ(CardUnderX(row, row.x[8] + 70), 8);
  EXPECT_EQ(CardUnderX(row, row.x[8] + 71), 0);

  HandRow gap = row;
  gap.cards[3] = kEmptyCard;  // slot 2 now reaches to slot 4
  // A point 5 pixels into slot 3's position now goes to slot 2, the nearest filled slot on its
  // left.
  EXPECT_EQ(CardUnderX(gap, row.x[3] + 5), 2);
}

}  // namespace
}  // namespace klondar::table
