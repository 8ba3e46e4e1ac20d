// The menu's club list: the member buttons Button1..Button5 under a heading that names their
// columns, in view 1 (name, games, score) or view 2 (name, rating), "###" for an empty place,
// with "Mode" switching the views, "Top Ten" for the club's top ten and "History" for the
// games played.
#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "storage/club_file.h"
#include "table/look/skin_button.h"
#include "table/look/window_geometry.h"

namespace klondar::table {

// The cells of a member's row: name, games and score (view 1) or name and rating (view 2);
// an empty place is the one cell "###".
QStringList MemberCells(const std::optional<storage::ClubMember>& member, int view);
// The caption of a member button: its cells one after the other.
QString MemberButtonText(const std::optional<storage::ClubMember>& member, int view);
// The heading's captions, one over each column of the view.
QStringList ClubHeadingCells(int view);
// Where each column lies across a row of the list, the same in the heading and in every
// member button so that each caption stands over its figures: the name from the left, the
// figures right-aligned.
std::vector<QRect> ClubColumns(int view, int rowHeight, const WindowGeometry& g);
// The heading's font size: the largest of 12, 11, 10 and 9 (scaled) at which every caption
// keeps within its column.
int ClubHeadingPixels(int view, const WindowGeometry& g);

struct ClubMenuLayout {
  QRect heading;
  std::array<QRect, storage::kClubPlaces> members;
  QRect mode;
  QRect topTen;
  QRect history;
};

ClubMenuLayout LayoutClubMenu(const WindowGeometry& g);

// The heading over the club list: a caption over each column.
class ClubListHeading : public QWidget {
  Q_OBJECT

 public:
  explicit ClubListHeading(QWidget* parent);
  void SetCells(const QStringList& cells, std::vector<QRect> columns, int fontPixels);
  const QStringList& Cells() const { return cells_; }
  const std::vector<QRect>& Columns() const { return columns_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList cells_;
  std::vector<QRect> columns_;
  int fontPixels_ = 12;
};

// A member's button: its cells in the list's columns over the skin.
class MemberButton : public TVelCardsButton {
  Q_OBJECT

 public:
  explicit MemberButton(QWidget* parent) : TVelCardsButton(parent) {}
  void SetCells(const QStringList& cells, std::vector<QRect> columns);
  const QStringList& Cells() const { return cells_; }
  const std::vector<QRect>& Columns() const { return columns_; }

 protected:
  void PaintCaption(QPainter& p, const QRect& area, const QColor& shadow,
                    const QColor& ink) override;

 private:
  QStringList cells_;
  std::vector<QRect> columns_;
};

class ClubMenu : public QObject {
  Q_OBJECT

 public:
  // The buttons are children of the main window.
  explicit ClubMenu(QWidget* window);

  void Place(const WindowGeometry& g);
  // Shows the buttons with the club's members, or hides them all.
  void Show(const std::optional<storage::ClubFile>& club);
  void Hide();
  int View() const { return view_; }
  // The members' buttons, then "Top Ten", "Mode" and "History": the order Tab takes them.
  std::vector<QWidget*> TabStops() const;
  void SetView(int view) { view_ = view == 2 ? 2 : 1; }

 signals:
  void MemberChosen(int place);
  void ModeClicked();
  void TopTenClicked();
  void HistoryClicked();

 private:
  ClubListHeading* heading_ = nullptr;
  std::array<MemberButton*, storage::kClubPlaces> members_{};
  TVelCardsButton* BMode = nullptr;
  TVelCardsButton* Button9 = nullptr;
  TVelCardsButton* BHistory = nullptr;
  int view_ = 1;
  WindowGeometry geometry_;
};

}  // namespace klondar::table
