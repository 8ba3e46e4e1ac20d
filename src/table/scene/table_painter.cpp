/*
 * Paints the whole table from a TableScene with the pictures, geometry and layout bundled in a
 * TableLook. PaintTable calls the layer painters from back to front, so each later layer covers
 * the earlier ones, and the cards left lying go on top. AppendChatLine measures text with the same
 * font size that PaintChat draws with, so a cut line fits the log.
 */
#include "table/scene/table_painter.h"

#include <QFontMetrics>
#include <QPainterPath>

#include "table/look/fonts.h"
#include "table/look/words.h"
#include "table/scene/speech_bubble.h"

namespace klondar::table {
namespace {

// Maps a suit character to a picture base name, with "B" added for large pictures; any other
// value, kNoSuit included, gives an empty name.
QString SuitSymbolName(char suit, bool large) {
  QString name;
  switch (suit) {
    case kHearts:
      name = "CHER";
      break;
    case kDiamonds:
      name = "BUBI";
      break;
    case kClubs:
      name = "KRES";
      break;
    case kSpades:
      name = "PIKI";
      break;
    default:
      return {};
  }
  return large ? name + "B" : name;
}

// Text with a thin dark outline, legible on any bubble colour.
void OutlinedText(QPainter& p, const QRect& rect, const QString& text, const QColor& colour,
                  int flags = Qt::AlignCenter) {
  // The translucent dark copy is drawn first, one pixel down and right, so the coloured text lands
  // over it.
  p.setPen(QColor(0, 0, 0, 150));
  p.drawText(rect.translated(1, 1), flags, text);
  p.setPen(colour);
  p.drawText(rect, flags, text);
}

void PaintHands(QPainter& p, const TableScene& scene, const TableLook& look) {
  for (int player = 1; player <= 2; ++player) {
    const HandRow& row = scene.hand[player];
    for (int slot = 1; slot <= 10; ++slot) {
      // Empty slots are skipped, so a card taken out by SceneUnderFlight leaves a gap and the
      // others keep their places.
      if (row.cards[slot].IsEmpty()) continue;
      // Only player 2's cards are raised, marked refused or marked hinted; a raised card is lifted
      // by Scaled(14).
      const bool raised = player == 2 && row.cards[slot] == scene.chosen;
      const QPoint at(row.x[slot],
                      look.layout.hand[player].top() - (raised ? look.geometry.Scaled(14) : 0));
      const QPixmap& picture = CardPicture(look, row.cards[slot], scene.faceUp[player]);
      p.drawPixmap(at, picture);
      if (player == 2 && row.cards[slot] == scene.refused) {
        // Red over the card (the next card covers all but its visible strip), so that the
        // refusal shows without sound.
        const int radius = look.geometry.Scaled(5);
        p.setPen(QPen(QColor(200, 20, 20), look.geometry.Scaled(3)));
        p.setBrush(QColor(230, 30, 30, 70));
        // The 1-pixel inset keeps the rounded outline on the card's own picture.
        p.drawRoundedRect(QRect(at, picture.size()).adjusted(1, 1, -1, -1), radius, radius);
      }
      // The hint is drawn after the refusal mark, so a card that is both shows green on top.
      if (player == 2 && row.cards[slot] == scene.hinted) {
        const int radius = look.geometry.Scaled(5);
        p.setPen(QPen(QColor(40, 200, 60), look.geometry.Scaled(4)));
        p.setBrush(QColor(60, 230, 80, 50));
        p.drawRoundedRect(QRect(at, picture.size()).adjusted(1, 1, -1, -1), radius, radius);
      }
    }
  }
}

void PaintStock(QPainter& p, const TableScene& scene, const TableLook& look) {
  // With stockDrawn false nothing of the stock area is painted.
  if (!scene.stockDrawn) return;
  const WindowGeometry& g = look.geometry;
  const QRect pile = PileRect(look.layout, g);
  // While cards remain, the small pile, one back, the freza, the turned-up card and the count
  // plate are drawn; with none left, the large picture with the trump symbol is drawn instead.
  if (scene.stockLeft > 0) {
    p.drawPixmap(
        pile, look.pictures.Get(g.largePictures ? "GKolodaSmallB" : "GKolodaSmall", pile.size()));
    const QPixmap& back = look.cards.TurnedBack();
    const QPoint backAt(pile.center().x() - back.width() / 2, pile.top() + g.Scaled(2));
    p.drawPixmap(backAt, back);
    const bool frezaShown = !scene.freza.IsEmpty();
    // The freza is drawn before the turned-up card, and TurnedUpAt moves that card right of centre
    // when the freza is shown.
    if (frezaShown) p.drawPixmap(FrezaAt(look.layout, g), look.cards.Face(scene.freza));
    if (!scene.turnedUp.IsEmpty()) {
      p.drawPixmap(TurnedUpAt(look.layout, g, frezaShown), look.cards.Face(scene.turnedUp));
    }
    // The count on a small plate below the turned-up card.
    p.setFont(TableFont(g.Scaled(18)));
    const QRect plate = CountPlateRect(look.layout, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(plate, g.Scaled(8), g.Scaled(8));
    p.setPen(QColor(255, 240, 200));
    p.drawText(plate, Qt::AlignCenter, QString::number(scene.stockLeft));
  } else {
    p.drawPixmap(look.layout.stock,
                 look.pictures.Get(g.largePictures ? "GKolodaLargeB" : "GKolodaLarge",
                                   look.layout.stock.size()));
    const int size = g.Scaled(40);
    const QRect symbol(look.layout.stock.center().x() - size / 2,
                       look.layout.stock.center().y() - size / 2, size, size);
    p.drawPixmap(symbol, look.pictures.Get(SuitSymbolName(scene.trumpSuit, true), symbol.size()));
  }
}

void PaintPanel(QPainter& p, const TableScene& scene, const TableLook& look) {
  const WindowGeometry& g = look.geometry;
  const QRect r = look.layout.panel;
  // With no deal number the whole panel is skipped, the thinking bar included.
  if (scene.dealNumber == 0) return;
  p.drawPixmap(r, look.pictures.Get(g.largePictures ? "RamkaDBBg" : "RamkaDBSm", r.size()));
  const bool trump = scene.trumpSuit != kNoSuit;
  // With a trump shown, the number moves left to make room for the symbol: Scaled(20) when
  // cardWidth is 146 or more, otherwise Scaled(25).
  const int shift = trump ? (g.cardWidth >= 146 ? g.Scaled(20) : g.Scaled(25)) : 0;
  const int top = r.top() + g.Scaled(15);
  const int lineHeight = g.Scaled(34);
  p.setFont(TableFont(g.Scaled(26)));
  p.setPen(QColor(190, 24, 24));
  const QRect numberRect(r.left() - shift, top - g.Scaled(4), r.width(), lineHeight);
  p.drawText(numberRect, Qt::AlignCenter, QString::number(scene.dealNumber));
  if (trump) {
    const int size = g.Scaled(28);
    // The symbol starts Scaled(10) right of the panel's centre and is centred on the number's
    // line.
    const QRect symbol(r.center().x() + g.Scaled(10), numberRect.center().y() - size / 2, size,
                       size);
    p.drawPixmap(symbol, look.pictures.Get(SuitSymbolName(scene.trumpSuit, true), symbol.size()));
  }
  // A negative percentage hides the bar; values over 100 are drawn as 100.
  if (scene.thinkingPercent >= 0) {
    // The computer's search: a 90 x 12 bar at (20, 40), the part done in light red and the
    // percentage over it.
    const int percent = std::min(scene.thinkingPercent, 100);
    const QRect bar(r.left() + g.Scaled(20), r.top() + g.Scaled(40), g.Scaled(90), g.Scaled(12));
    p.setPen(QColor(140, 20, 20));
    p.setBrush(QColor(255, 250, 200));
    p.drawRect(bar);
    QRect done = bar.adjusted(1, 1, 0, 0);
    // The filled part starts inside the outline, and its width is truncated by integer division,
    // e.g. 89 * 50 / 100 = 44 for a 90-pixel bar at 50 %.
    done.setWidth((bar.width() - 1) * percent / 100);
    p.fillRect(done, QColor(255, 150, 140));
    p.setFont(TableFont(g.Scaled(13)));
    p.setPen(QColor(190, 20, 20));
    // The text rectangle reaches Scaled(3) beyond the bar's top and bottom, so the 13-pixel text
    // is centred on the 12-pixel bar.
    p.drawText(bar.adjusted(0, -g.Scaled(3), 0, g.Scaled(3)), Qt::AlignCenter,
               QString::number(percent) + "%");
  }
}

// Names what the number under it counts, smaller and quieter than the number.
void PaintBoardCaption(QPainter& p, const QRect& rect, const QString& caption,
                       const WindowGeometry& g) {
  // Each candidate size is measured with the font the caption is then drawn in.
  const int pixels = BoardCaptionPixels(
      [&](int size) { return QFontMetrics(TableFont(size)).horizontalAdvance(caption); },
      rect.width(), g);
  p.setFont(TableFont(pixels));
  OutlinedText(p, rect, caption, QColor(214, 200, 150));
}

void PaintBoards(QPainter& p, const TableScene& scene, const TableLook& look) {
  const WindowGeometry& g = look.geometry;
  for (int player = 1; player <= 2; ++player) {
    const QRect r = look.layout.board[player];
    const ScoreBoard& b = scene.boards[player];
    p.drawPixmap(r, look.pictures.Get(g.largePictures ? "TabloBg" : "TabloSm", r.size()));
    const BoardParts parts = LayoutBoard(r, g);
    if (b.turnMark) p.drawPixmap(parts.mark, look.pictures.Get("Hand_Right", parts.mark.size()));
    // kClear shows no star; kRed picks the red picture and any other value the yellow one.
    if (b.star != Star::kClear) {
      const bool red = b.star == Star::kRed;
      const QString name =
          g.largePictures ? (red ? "ZvezdaR" : "ZvezdaY") : (red ? "ZvezdaRSm" : "ZvezdaYSm");
      p.drawPixmap(parts.star, look.pictures.Get(name, parts.star.size()));
    }
    // Both captions are drawn even when their values are empty.
    PaintBoardCaption(p, parts.totalCaption, Text(Word::kBoardGameTotal), g);
    PaintBoardCaption(p, parts.dealCaption, Text(Word::kBoardDealPoints), g);
    // The total is drawn with its sign, and the deal value plain, where only negatives get a
    // minus.
    if (b.total) {
      p.setFont(TableFont(g.Scaled(28)));
      OutlinedText(p, parts.total, SignedValue(*b.total), QColor(255, 236, 170));
    }
    if (b.deal) {
      p.setFont(TableFont(g.Scaled(20)));
      OutlinedText(p, parts.deal, QString::number(*b.deal), QColor(200, 230, 210));
    }
  }
}

void PaintBubbles(QPainter& p, const TableScene& scene, const TableLook& look) {
  const WindowGeometry& g = look.geometry;
  for (int player = 1; player <= 2; ++player) {
    const Bubble& bubble = scene.bubbles[player];
    // An empty text means no bubble, picture included.
    if (bubble.text.isEmpty()) continue;
    const QRect r = look.layout.bubble[player];
    const QString name = BubblePictureName(bubble.colour, g.largePictures);
    if (!name.isEmpty()) p.drawPixmap(r, look.pictures.Get(name, r.size()));
    // The lambdas let FittingFontSize measure with the table font and scale through the window
    // geometry.
    const int size = FittingFontSize(
        [&](int pixels) { return QFontMetrics(TableFont(pixels)).horizontalAdvance(bubble.text); },
        [&](double v) { return g.Scaled(v); });
    p.setFont(TableFont(size));
    OutlinedText(p, BubbleTextRect(r, g), bubble.text, Qt::white, kBubbleTextFlags);
  }
}

void PaintCentre(QPainter& p, const TableScene& scene, const TableLook& look) {
  const WindowGeometry& g = look.geometry;
  // Places run from 1 to 9, and index 0 of combination is never drawn; every card is placed using
  // combinationCount.
  for (int place = 1; place <= 9; ++place) {
    if (scene.combination[place].IsEmpty()) continue;
    p.drawPixmap(CombinationCardAt(look.layout, g, place, scene.combinationCount),
                 look.cards.Face(scene.combination[place]));
  }
  // Trick cards are drawn after the combination, so they cover it where the two overlap.
  for (int player = 1; player <= 2; ++player) {
    if (scene.trick[player].IsEmpty()) continue;
    p.drawPixmap(TrickCardAt(look.layout, g, player), look.cards.Face(scene.trick[player]));
  }
}

void PaintClocks(QPainter& p, const TableScene& scene, const TableLook& look) {
  // With moveClocks off, neither clock is drawn.
  if (!look.moveClocks) return;
  const WindowGeometry& g = look.geometry;
  for (int player = 1; player <= 2; ++player) {
    // A negative value hides that clock.
    if (scene.clock[player] < 0) continue;
    const QRect r = look.layout.clock[player];
    // A clock stands, and is faded, only while the other player's clock runs; 0 draws both fully.
    const bool standing = scene.clockRunning != 0 && scene.clockRunning != player;
    p.setOpacity(standing ? 0.5 : 1.0);
    // Below 8 seconds the clock changes both its picture and its text colour.
    const bool hurry = scene.clock[player] < 8;
    p.drawPixmap(r, look.pictures.Get(hurry ? "GTimerR" : "GTimerY", r.size()));
    p.setFont(TableFont(g.Scaled(18)));
    p.setPen(hurry ? QColor(255, 230, 60) : QColor(180, 20, 20));
    p.drawText(r, Qt::AlignCenter, QString::number(scene.clock[player]));
  }
  // Opacity is reset so that the layers painted after the clocks are not faded.
  p.setOpacity(1.0);
}

void PaintChat(QPainter& p, const TableScene& scene, const TableLook& look) {
  if (!scene.chatShown) return;
  const WindowGeometry& g = look.geometry;
  const QRect r = look.layout.chatLog;
  p.drawPixmap(r, look.pictures.Get(g.largePictures ? "RamkaERBg" : "RamkaERSm", r.size()));
  const QFont font = TableFont(ChatFontPixels(g));
  const int ascent = QFontMetrics(font).ascent();
  p.setFont(font);
  for (int line = 0; line < ChatPanel::kLines; ++line) {
    const ChatLine& chat = scene.chat.Lines()[line];
    if (chat.text.isEmpty()) continue;
    // A line's place is the top of its text, not its baseline.
    const QRect at = ChatLineRect(r, g, line);
    p.setPen(chat.colour);
    // drawText at a point places the baseline there, so the ascent is added to the line's top.
    p.drawText(QPoint(at.left(), at.top() + ascent), chat.text);
  }
}

}  // namespace

void AppendChatLine(TableScene& scene, const WindowGeometry& g, int colourIndex,
                    const QString& text) {
  // This uses the same font size as PaintChat, so the width used for cutting matches what is
  // drawn.
  const QFontMetrics metrics(TableFont(ChatFontPixels(g)));
  scene.chat.Append(
      colourIndex, text, [&](const QString& shown) { return metrics.horizontalAdvance(shown); },
      ChatTextWidth(g));
}

const QPixmap& CardPicture(const TableLook& look, CardCode card, bool faceUp) {
  // A face-down card always shows the shared back, whatever its code.
  return faceUp ? look.cards.Face(card) : look.cards.Back();
}

void PaintBackground(QPainter& p, const TableLook& look) {
  const QSize client = look.geometry.client;
  const QPixmap& chosen = look.cards.Background();
  // A chosen background picture wins; otherwise the default picture is scaled to the client size.
  p.drawPixmap(QRect(QPoint(0, 0), client),
               !chosen.isNull()
                   ? chosen
                   : look.pictures.Get(look.geometry.largePictures ? "FonGB" : "FonG", client));
}

void PaintTable(QPainter& p, const TableScene& scene, const TableLook& look) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  PaintBackground(p, look);
  PaintBoards(p, scene, look);
  PaintPanel(p, scene, look);
  PaintClocks(p, scene, look);
  PaintChat(p, scene, look);
  PaintStock(p, scene, look);
  PaintCentre(p, scene, look);
  PaintHands(p, scene, look);
  PaintBubbles(p, scene, look);
  // Lying cards are drawn last, over every other layer, bubbles included.
  for (const LyingCard& lying : scene.lying) {
    p.drawPixmap(lying.at, CardPicture(look, lying.card, lying.faceUp));
  }
}

}  // namespace klondar::table
