/*
 * Draws the program's push button from three grey skin pictures: a left end, a stretched middle
 * and a right end. The pictures are chosen by height and look and multiplied by a colour tint.
 * Each setter for colour, height or look reloads and retints the pieces once, so paintEvent only
 * scales pictures that are already prepared, then draws the icon, caption and focus ring over
 * them. The look a button starts with comes from a flag that SetNewButtonLook sets; the flag is
 * read only in the constructor. Enter and leave events track hover, which changes the caption's
 * ink.
 */
#include "table/look/skin_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "table/look/cursors.h"
#include "table/look/fonts.h"
#include "table/look/pictures.h"

namespace klondar::table {
namespace {
// Shared by every button made afterwards; changing it leaves existing buttons as they are.
bool newButtonLook = false;
}  // namespace

void SetNewButtonLook(bool on) { newButtonLook = on; }

QString SkinPieceName(SkinHeight height, bool newLook, char part) {
  // The height's enumerator value is the number in the name, so D45 with the new look and part 'L'
  // gives "Q44_L".
  return QString("%1%2_%3").arg(newLook ? 'Q' : 'R').arg(static_cast<int>(height)).arg(part);
}

QColor SkinTint(SkinColour colour) {
  switch (colour) {
    case SkinColour::DRed:
      return {196, 64, 56};
    case SkinColour::DGreen:
      return {78, 156, 96};
    case SkinColour::DBlue:
      return {80, 130, 200};
    case SkinColour::DNavy:
      return {56, 78, 150};
    case SkinColour::DYellow:
      return {226, 186, 70};
    case SkinColour::DViolet:
      return {140, 96, 180};
    case SkinColour::DOrang:
      return {226, 132, 52};
    case SkinColour::DCards:
      return {214, 190, 130};
  }
  // Reached only for a value outside the enumerators, such as one cast from an int.
  return {128, 128, 128};
}

QPixmap TintedPiece(const QPixmap& piece, const QColor& tint) {
  if (piece.isNull()) return piece;
  // The untouched copy keeps the piece's original alpha for the DestinationIn pass below.
  QImage image = piece.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage alpha = image;
  QPainter p(&image);
  // Multiply scales each channel by the tint: a grey of 128 under a red of 196 becomes about 98.
  // Over fully transparent pixels it leaves the tint itself, opaque.
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.fillRect(image.rect(), tint);
  // This multiplies the result by the saved alpha, so the transparent parts that the fill covered
  // become transparent again and only the piece's shape stays tinted.
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, alpha);
  p.end();
  return QPixmap::fromImage(image);
}

TVelCardsButton::TVelCardsButton(QWidget* parent) : QPushButton(parent), nata_(newButtonLook) {
  setCursor(ProgramCursor(CursorKind::kHand));
  // Reached with Tab only: a click leaves the keyboard focus where the player put it, so
  // that the table's keys keep choosing cards after a button was clicked.
  setFocusPolicy(Qt::TabFocus);
  // The pieces start as green at D30, from the member initialisers.
  LoadPieces();
}

void TVelCardsButton::SetColorSB(SkinColour colour) {
  colour_ = colour;
  LoadPieces();
  update();
}

void TVelCardsButton::SetHeightSB(SkinHeight height) {
  height_ = height;
  LoadPieces();
  update();
}

void TVelCardsButton::SetNata(bool on) {
  nata_ = on;
  LoadPieces();
  update();
}

void TVelCardsButton::SetFontPixels(int pixels) {
  fontPixels_ = pixels;
  update();
}

void TVelCardsButton::LoadPieces() {
  const QColor tint = SkinTint(colour_);
  left_ = TintedPiece(Picture(SkinPieceName(height_, nata_, 'L')), tint);
  right_ = TintedPiece(Picture(SkinPieceName(height_, nata_, 'R')), tint);
  middle_ = TintedPiece(Picture(SkinPieceName(height_, nata_, '2')), tint);
}

void TVelCardsButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const int h = height();
  // The end pieces keep their aspect ratio at the button's height: a 20 x 29 piece on a 44-pixel
  // button is drawn 20*44/29 = 30 pixels wide. max keeps a zero-height picture from dividing by
  // zero.
  const int end = left_.isNull() ? 0 : left_.width() * h / std::max(1, left_.height());
  // A disabled button dims its skin to 0.45 and its icon further to 0.35.
  if (!isEnabled()) p.setOpacity(0.45);
  p.drawPixmap(QRect(0, 0, end, h), left_);
  p.drawPixmap(QRect(end, 0, width() - 2 * end, h), middle_);
  p.drawPixmap(QRect(width() - end, 0, end, h), right_);
  p.setOpacity(isEnabled() ? 1.0 : 0.35);
  const bool pressed = isDown();
  if (!icon().isNull()) {
    const QRect at(QPoint(0, 0), iconSize());
    // The icon is centred, and a pressed button shifts it one pixel right and down, the bool
    // converting to 0 or 1, as the caption's rect does.
    p.drawPixmap(at.translated(rect().center() - at.center() + QPoint(pressed, pressed)),
                 icon().pixmap(iconSize()));
  }
  p.setOpacity(1.0);
  p.setFont(TableFont(fontPixels_));
  const QRect textRect = rect().translated(pressed ? 1 : 0, pressed ? 1 : 0);
  QColor ink = hover_ && isEnabled() ? QColor(255, 226, 130) : QColor(255, 251, 238);
  // A disabled caption is greyed and half transparent, whatever the hover state.
  if (!isEnabled()) ink = QColor(190, 190, 180, 150);
  PaintCaption(p, textRect, QColor(0, 0, 0, isEnabled() ? 160 : 60), ink);
  if (hasFocus()) PaintFocusRing(p, rect());
}

void PaintFocusRing(QPainter& p, const QRect& area) {
  // A light dashed ring over a dark one, so that it shows on every tint and picture.
  const int inset = std::max(3, area.height() / 9);
  const QRectF ring = QRectF(area).adjusted(inset, inset, -inset, -inset);
  const qreal radius = std::min(ring.height(), ring.width()) / 2.5;
  // The painter's pen, brush and hints are restored afterwards for whatever the caller draws next.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 24, 0, 170), 3.0));
  p.drawRoundedRect(ring, radius, radius);
  p.setPen(QPen(QColor(255, 226, 130), 1.6, Qt::DashLine));
  p.drawRoundedRect(ring, radius, radius);
  p.restore();
}

void TVelCardsButton::PaintCaption(QPainter& p, const QRect& area, const QColor& shadow,
                                   const QColor& ink) {
  p.setPen(shadow);
  p.drawText(area.translated(1, 1), Qt::AlignCenter, text());
  p.setPen(ink);
  p.drawText(area, Qt::AlignCenter, text());
}

void TVelCardsButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Return and Enter never reach QPushButton; a disabled button simply drops them.
    if (isEnabled()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TVelCardsButton::enterEvent(QEnterEvent* event) {
  hover_ = true;
  // Taken afresh: the "Red mouse cursor" option may have changed since the button was made.
  setCursor(ProgramCursor(CursorKind::kHand));
  update();
  QPushButton::enterEvent(event);
}

void TVelCardsButton::leaveEvent(QEvent* event) {
  hover_ = false;
  update();
  QPushButton::leaveEvent(event);
}

}  // namespace klondar::table
