/*
 * Keeps and draws a score board's state. ApplyScoreCall folds one draw call into a ScoreBoard, and
 * SignedValue formats its total. LayoutBoard maps the board's design coordinates to scaled window
 * rectangles, and BoardCaptionPixels picks a caption size by measuring through the caller's width
 * function.
 */
#include "table/scene/score_board.h"

namespace klondar::table {
namespace {
// kKeepValue is tested first and leaves the field as it is; kClearValue empties it; any other
// number is stored.
void ApplyValue(std::optional<std::int32_t>& field, std::int32_t value) {
  if (value == kKeepValue) return;
  if (value == kClearValue) {
    field.reset();
  } else {
    field = value;
  }
}
}  // namespace

void ApplyScoreCall(ScoreBoard& board, TurnMark mark, bool repaintBackground, std::int32_t deal,
                    std::int32_t total, Star star) {
  // Resetting first clears both values, turns the mark off and sets the star to kClear, so the
  // rest of the call writes onto an empty board.
  if (repaintBackground) board = ScoreBoard{};
  ApplyValue(board.deal, deal);
  ApplyValue(board.total, total);
  // Any other mark value leaves turnMark as it was.
  if (mark == TurnMark::kSet) board.turnMark = true;
  if (mark == TurnMark::kClear) board.turnMark = false;
  if (star != Star::kKeep) board.star = star;
}

QString SignedValue(std::int32_t value) {
  // Only values above zero get a plus, so 0 stays "0"; QString::number supplies the minus of
  // negatives.
  return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value);
}

BoardParts LayoutBoard(const QRect& board, const WindowGeometry& g) {
  // Edges scaled one by one, so that parts that meet in the design never overlap.
  const auto at = [&](int x, int y, int w, int h) {
    // Each edge is scaled from its design coordinate: the total caption ends at Scaled(17) - 1 and
    // the total starts at Scaled(17), where scaling the caption's top and height apart could leave
    // a gap or an overlap.
    return QRect(QPoint(board.left() + g.Scaled(x), board.top() + g.Scaled(y)),
                 QPoint(board.left() + g.Scaled(x + w) - 1, board.top() + g.Scaled(y + h) - 1));
  };
  BoardParts parts;
  parts.mark = at(8, 20, 30, 25);
  parts.star = at(122, 6, 22, 22);
  parts.totalCaption = at(30, 4, 90, 13);
  parts.total = at(30, 17, 90, 33);
  parts.dealCaption = at(8, 50, 134, 13);
  parts.deal = at(8, 63, 134, 24);
  return parts;
}

int BoardCaptionPixels(const std::function<int(int)>& widthAt, int width, const WindowGeometry& g) {
  for (const int size : {12, 11, 10}) {
    // Sizes are tried from 12 down; the first whose scaled width fits is taken.
    if (widthAt(g.Scaled(size)) <= width) return g.Scaled(size);
  }
  // 9 is returned without measuring, even when it is still too wide.
  return g.Scaled(9);
}

}  // namespace klondar::table
