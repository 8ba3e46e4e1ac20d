// What a score board shows: the total large with "+" before gains, the deal value small,
// each under its caption, the turn pointer and the star; and how a DrawScoreBoard call
// changes it.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/table_view.h"
#include "table/look/window_geometry.h"

namespace klondar::table {

struct ScoreBoard {
  std::optional<std::int32_t> deal;
  std::optional<std::int32_t> total;
  bool turnMark = false;
  Star star = Star::kClear;  // kYellow, kRed or kClear
};

// Applies one call: kClearValue clears a field, kKeepValue leaves it, kKeep leaves the
// mark or the star; repaintBackground starts from an empty board.
void ApplyScoreCall(ScoreBoard& board, TurnMark mark, bool repaintBackground, std::int32_t deal,
                    std::int32_t total, Star star);
// "+12" for gains, "0", "-30".
QString SignedValue(std::int32_t value);

// Where a board's parts lie: the turn mark at the left and the star at the top right, the
// total between them under its caption, the deal value under its caption across the foot.
struct BoardParts {
  QRect mark;
  QRect star;
  QRect totalCaption;
  QRect total;
  QRect dealCaption;
  QRect deal;
};
BoardParts LayoutBoard(const QRect& board, const WindowGeometry& g);

// A caption's font size: the largest of 12, 11, 10 and 9 (scaled) at which widthAt keeps the
// caption within width.
int BoardCaptionPixels(const std::function<int(int)>& widthAt, int width, const WindowGeometry& g);

}  // namespace klondar::table
