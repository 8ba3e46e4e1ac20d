// The splash and the menu screen: where its pieces lie at each window size, and how they
// are drawn behind the menu buttons.
#pragma once

#include <QPainter>
#include <array>
#include <optional>

#include "table/look/pictures.h"
#include "table/look/window_geometry.h"
#include "table/shell/menu_clocks.h"

namespace klondar::table {

inline constexpr const char* kVersionText = "V 5.7f";
inline constexpr int kTitleDesigns = 7;

struct MenuLayout {
  std::array<QRect, 2> scrolls;  // PngMenu1, PngMenu2: 160 x 200 at every size
  // ImClock1 below the left picture, ImClock2 below the right one; only in windows of at
  // least 1290 x 850.
  std::optional<std::array<QRect, 2>> clocks;
  QRect caption;  // ImCaption: a click cycles its design
  // RxGIFAn1, RxGIFAn2: the menu animations either side of the title.
  std::array<QRect, 2> animations;
  QRect account;  // ImAc, above "New Player"
  QRect newPlayer;
  QRect exit;
  // "Help" and "About", in the right column below the club's buttons.
  QRect help;
  QRect about;
  QRect tournament;  // ImTR, below "About"
};

MenuLayout LayoutMenu(const WindowGeometry& g);

// What the menu screen shows besides its buttons.
struct MenuLook {
  int titleDesign = 1;  // 1..kTitleDesigns
  TimeOfDayLook time;
  InfoPanel panel;
  PanelNumber number;
  QString hintTail;    // what follows the panel's hint: a best player's nick, "NO CONNECT"
  QPixmap background;  // the chosen table background; the program's own while null
};

void PaintSplash(QPainter& p, QSize client, ScaledPictures& pictures);
void PaintMenu(QPainter& p, const WindowGeometry& g, const MenuLayout& layout, const MenuLook& look,
               ScaledPictures& pictures);

}  // namespace klondar::table
