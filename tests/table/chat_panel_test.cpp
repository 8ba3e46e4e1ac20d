// The chat log of network games: filling and scrolling its lines, their colours, cutting a
// line to the log's width, and the code typed on the send button.
#include "table/scene/chat_panel.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>

#include "table/look/card_pictures.h"
#include "table/look/fonts.h"
#include "table/look/pictures.h"
#include "table/scene/table_layout.h"
#include "table/scene/table_painter.h"
#include "table/scene/table_scene.h"

namespace klondar::table {
namespace {

// Ten pixels a character: a width of 85 holds eight.
int TenEach(const QString& text) { return static_cast<int>(text.size()) * 10; }

std::vector<QString> Texts(const ChatPanel& chat) {
  std::vector<QString> texts;
  for (const ChatLine& line : chat.Lines()) texts.push_back(line.text);
  return texts;
}

TEST(ChatPanel, FillsTheFreeLinesThenScrollsUpKeepingEachLinesColour) {
  ChatPanel chat;
  chat.Append(1, "a", TenEach, 85);
  chat.Append(2, "b", TenEach, 85);
  EXPECT_EQ(Texts(chat), (std::vector<QString>{"a", "b", "", ""}));
  chat.Append(3, "c", TenEach, 85);
  chat.Append(4, "d", TenEach, 85);
  chat.Append(2, "e", TenEach, 85);
  EXPECT_EQ(Texts(chat), (std::vector<QString>{"b", "c", "d", "e"}));
  const std::array<QColor, 4> colours = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(128, 128, 0),
                                         QColor(0, 0, 128)};
  for (int line = 0; line < 4; ++line) EXPECT_EQ(chat.Lines()[line].colour, colours[line]);
  EXPECT_EQ(ChatPanel::Colour(1), QColor(128, 0, 0));

  chat.Clear();
  chat.Append(1, "f", TenEach, 85);
  EXPECT_EQ(Texts(chat), (std::vector<QString>{"f", "", "", ""}));
}

TEST(ChatPanel, ALineTooWideLosesItsLastCharactersAtMostTwelveAndShowsTheCut) {
  struct Case {
    QString text;
    int maxWidth;
    QString shown;
  };
  const Case cases[] = {
      {"12345678", 85, "12345678"},                // fits: as typed, no mark
      {"123456789", 85, "12345678..."},            // one too many
      {"abcdefghijklmno", 85, "abcdefgh..."},      // the 15 the chat line holds
      {"abcdefghijklmno", 20, "abc..."},           // twelve gone, still too wide
      {"abcdefghijklmnopqrst", 0, "abcdefgh..."},  // never more than twelve
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChatPanel::Shorten(c.text, TenEach, c.maxWidth), c.shown) << c.text.toStdString();
  }
}

TEST(ChatPanel, InTheTableFontAWideLineIsCutAtEverySize) {
  for (const WindowSize size : {WindowSize::kSmall, WindowSize::kLarge}) {
    const WindowGeometry g = GeometryFor(size, {});
    TableScene scene;
    AppendChatLine(scene, g, 1, "WWWWWWWWWWWWWWW");
    AppendChatLine(scene, g, 2, "ok");
    const QString cut = scene.chat.Lines()[0].text;
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    const QFontMetrics metrics(TableFont(ChatFontPixels(g)));
    EXPECT_LE(metrics.horizontalAdvance(cut.chopped(3)), ChatTextWidth(g));
    EXPECT_EQ(scene.chat.Lines()[1].text, "ok");
  }
}

// The log's lines lie on its frame in their colours: each line's own colour is found in
// its band, and nothing is drawn while the log is hidden.
TEST(ChatPanel, TheLogIsPaintedOnlyWhenShownEachLineInItsColour) {
  const WindowGeometry g = GeometryFor(WindowSize::kSmall, {});
  const TableLayout layout = LayoutTable(g);
  CardPictures cards;
  ScaledPictures pictures;
  const TableLook look{g, layout, cards, pictures, false};
  TableScene scene;
  for (int colour = 1; colour <= 4; ++colour) AppendChatLine(scene, g, colour, "HHHH");
  const auto paint = [&] {
    QPixmap picture(g.client);
    QPainter p(&picture);
    PaintTable(p, scene, look);
    p.end();
    return picture.toImage();
  };
  const auto hasColour = [](const QImage& image, const QRect& band, const QColor& colour) {
    for (int y = band.top(); y <= band.bottom(); ++y) {
      for (int x = band.left(); x <= band.right(); ++x) {
        if (image.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  };
  const QImage hidden = paint();
  scene.chatShown = true;
  const QImage shown = paint();
  for (int line = 0; line < 4; ++line) {
    const QRect band = ChatLineRect(layout.chatLog, g, line);
    const QColor colour = ChatPanel::Colour(line + 1);
    EXPECT_TRUE(hasColour(shown, band, colour)) << "line " << line;
    EXPECT_FALSE(hasColour(hidden, band, colour)) << "line " << line;
  }
}

TEST(SecretBuffer, TheWholeBufferMustReadAsTheCode) {
  struct Case {
    std::vector<QString> typed;  // "" stands for a change of focus
    bool turns;                  // after the last key
  };
  const Case cases[] = {
      {{"7", "1", "9", "4", "8"}, true},
      {{"71948"}, true},
      {{"5", "7", "1", "9", "4", "8"}, false},  // a stray key first spoils it
      {{"7", "1", "9", "", "4", "8"}, false},   // the focus moved in between
      {{"9", "", "7", "1", "9", "4", "8"}, true},
      {{"7", "1", "9", "4", "8", "0"}, false},
      {{"7194"}, false},
  };
  for (const Case& c : cases) {
    SecretBuffer buffer;
    bool turns = false;
    for (const QString& key : c.typed) {
      if (key.isEmpty()) {
        buffer.Reset();
      } else {
        turns = buffer.Type(key);
      }
    }
    EXPECT_EQ(turns, c.turns) << c.typed.size() << " keys";
  }
  // A match empties the buffer: the code works again at once, and only whole.
  SecretBuffer buffer;
  EXPECT_TRUE(buffer.Type("71948"));
  EXPECT_FALSE(buffer.Type("7194"));
  EXPECT_TRUE(buffer.Type("8"));
}

}  // namespace
}  // namespace klondar::table
