// Draws the card table from its scene: background, hands, stock, panel, score boards,
// bubbles, the cards on the table, the move clocks and the chat log.
#pragma once

#include <QPainter>

#include "table/look/card_pictures.h"
#include "table/look/pictures.h"
#include "table/scene/table_layout.h"
#include "table/scene/table_scene.h"

namespace klondar::table {

struct TableLook {
  const WindowGeometry& geometry;
  const TableLayout& layout;
  const CardPictures& cards;
  ScaledPictures& pictures;
  bool moveClocks;
};

void PaintBackground(QPainter& p, const TableLook& look);
void PaintTable(QPainter& p, const TableScene& scene, const TableLook& look);
// Puts a chat line on the scene's chat log, cut to the log's width at this window size.
void AppendChatLine(TableScene& scene, const WindowGeometry& g, int colourIndex,
                    const QString& text);
// The card picture of a code, or the back when it is face down.
const QPixmap& CardPicture(const TableLook& look, CardCode card, bool faceUp);

}  // namespace klondar::table
