// Shared helpers of the picture generator: writing PNGs, suit outlines, felt texture.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace pictures {

// Where the pictures go; set once by main.
void SetOutputDir(const QString& dir);
// Writes name.png beside its final place and renames it over; false on failure.
bool Save(const QString& name, const QImage& image);
// A transparent ARGB picture of the given size.
QImage Blank(int width, int height);

// Suit outlines filling rect: index 1 hearts, 2 diamonds, 3 clubs, 4 spades.
QPainterPath SuitPath(int suit, const QRectF& rect);
QColor SuitColour(int suit);
// A star of `points` points round centre: its points `outer` from it, the notches between
// them `inner`; a point upwards, turned by `turn` radians.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turn = 0);
// A rounded card-shaped rectangle path.
QPainterPath RoundedRect(const QRectF& rect, double radius);
// Fills the image with a fine, calm noise over the base colour (seeded, repeatable).
void Felt(QImage& image, const QColor& base, int grain, unsigned seed);

// A card's white body, width x height with its thin dark edge and corners rounded to 4 k;
// returns the area 4 k inside it, where a back's pattern goes.
QRectF PaintCardBody(QPainter& p, int width, int height, double k);
// The back of a weekday (0 Monday .. 6 Sunday) at the given card size.
QImage CardBack(int weekday, int width, int height);

bool MakeCardFaces(const QString& deckSvg);
bool MakeCardBacks();
bool MakeTablePictures();
bool MakeWindowPictures(const QString& deckSvg);
bool MakeMenuPictures();
bool MakeAuxWindowPictures();
bool MakeRadioPanelPictures();
bool MakeAccountPictures();
bool MakeChatPictures();
bool MakeTournamentPictures();

}  // namespace pictures
