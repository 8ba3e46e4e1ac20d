/*
 * Builds the menu's club list. Free functions turn a member and a view number into cells, scale
 * the design columns into rectangles and choose the heading's font size. ClubMenu creates the
 * heading, the member buttons and three more buttons as hidden children of the window. Place sizes
 * them from a WindowGeometry and stores it; Show fills them. Place must run before Show, because
 * Show builds columns from the stored geometry and from the heights Place set. The heading and the
 * member buttons both draw through PaintCells with columns from ClubColumns, so each caption lines
 * up over its figures.
 */
#include "table/shell/club_menu.h"

#include <QFontMetrics>
#include <QPainter>

#include "table/dialogs/score_figures.h"
#include "table/look/fonts.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

// Design x and width of each column in a 250-wide row: view 1 name, games, score; view 2
// name, rating.
struct Column {
  int x;
  int width;
};
// Design units, scaled later by g.Scaled. In both views the last column ends at 238 (175 + 63 and
// 155 + 83), inside the 250-wide row.
constexpr std::array<Column, 3> kListColumns{{{12, 113}, {125, 50}, {175, 63}}};
constexpr std::array<Column, 2> kRatingColumns{{{12, 143}, {155, 83}}};

// The first cell (the name) from the left, cut with "…" when too long; the others
// right-aligned; each over its shadow one pixel down and right.
void PaintCells(QPainter& p, const QStringList& cells, const std::vector<QRect>& columns,
                const QPoint& offset, const QColor& shadow, const QColor& ink) {
  const QFontMetrics metrics(p.font());
  // Stops at the shorter list: a "###" row has one cell, so only the first column is used.
  for (qsizetype i = 0; i < cells.size() && i < static_cast<qsizetype>(columns.size()); ++i) {
    const QRect column = columns[static_cast<std::size_t>(i)].translated(offset);
    const bool name = i == 0;
    // Only the name is elided; figures are drawn whole even when wider than their column.
    const QString text =
        name ? metrics.elidedText(cells[i], Qt::ElideRight, column.width()) : cells[i];
    const int align = Qt::AlignVCenter | (name ? Qt::AlignLeft : Qt::AlignRight);
    p.setPen(shadow);
    p.drawText(column.translated(1, 1), align, text);
    p.setPen(ink);
    p.drawText(column, align, text);
  }
}

}  // namespace

QStringList MemberCells(const std::optional<storage::ClubMember>& member, int view) {
  // An empty place yields a single cell, which MemberButton paints as a plain caption.
  if (!member) return {"###"};
  const QString name = QString::fromStdString(member->name).trimmed();
  // Any view other than 2 is laid out as view 1.
  if (view == 2) return {name, RatingText(member->rating).trimmed()};
  return {name, QString::number(member->games), QString::number(member->runningTotal)};
}

QString MemberButtonText(const std::optional<storage::ClubMember>& member, int view) {
  return MemberCells(member, view).join("   ");
}

QStringList ClubHeadingCells(int view) {
  if (view == 2) return {Text(Word::kPlayer), Text(Word::kRating)};
  return {Text(Word::kPlayer), Text(Word::kGames), Text(Word::kScore)};
}

std::vector<QRect> ClubColumns(int view, int rowHeight, const WindowGeometry& g) {
  std::vector<QRect> columns;
  const auto add = [&](const Column& c) {
    columns.emplace_back(g.Scaled(c.x), 0, g.Scaled(c.width), rowHeight);
  };
  if (view == 2) {
    for (const Column& c : kRatingColumns) add(c);
  } else {
    for (const Column& c : kListColumns) add(c);
  }
  return columns;
}

int ClubHeadingPixels(int view, const WindowGeometry& g) {
  const QStringList cells = ClubHeadingCells(view);
  // A row height of 1 is enough here, since only the column widths are compared.
  const std::vector<QRect> columns = ClubColumns(view, 1, g);
  // The first size at which every caption fits wins. For example, if a caption fits its column at
  // 11 but not at 12, the result is g.Scaled(11).
  for (const int size : {12, 11, 10}) {
    const QFontMetrics metrics(TableFont(g.Scaled(size)));
    bool fits = true;
    for (qsizetype i = 0; i < cells.size(); ++i) {
      fits = fits &&
             metrics.horizontalAdvance(cells[i]) <= columns[static_cast<std::size_t>(i)].width();
    }
    if (fits) return g.Scaled(size);
  }
  // 9 is returned without measuring.
  return g.Scaled(9);
}

ClubMenuLayout LayoutClubMenu(const WindowGeometry& g) {
  ClubMenuLayout m;
  // The members on the left above the left picture under the heading, their buttons on the
  // right, row for row; the column between them holds "New Player", "Options" and "Exit".
  m.heading = g.Place({20, 112, 250, 17});
  for (int i = 0; i < storage::kClubPlaces; ++i) {
    // Row i starts at y = 130 + 31i and is 29 high, leaving a 2-unit gap. The rows at 130, 161 and
    // 192 line up with the right-hand buttons below.
    m.members[static_cast<std::size_t>(i)] = g.Place({20, 130 + 31 * i, 250, 29});
  }
  m.topTen = g.Place({520, 130, 200, 29});
  m.mode = g.Place({520, 161, 200, 29});
  m.history = g.Place({520, 192, 200, 29});
  return m;
}

ClubListHeading::ClubListHeading(QWidget* parent) : QWidget(parent) {
  setObjectName("ClubListHeading");
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ClubListHeading::SetCells(const QStringList& cells, std::vector<QRect> columns,
                               int fontPixels) {
  cells_ = cells;
  columns_ = std::move(columns);
  fontPixels_ = fontPixels;
  update();
}

void ClubListHeading::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(TableFont(fontPixels_));
  PaintCells(p, cells_, columns_, QPoint(0, 0), QColor(0, 0, 0, 150), QColor(255, 236, 170));
}

void MemberButton::SetCells(const QStringList& cells, std::vector<QRect> columns) {
  cells_ = cells;
  columns_ = std::move(columns);
  // The joined text stays the button's text, while PaintCaption draws the separate cells instead.
  setText(cells.join("   "));
}

void MemberButton::PaintCaption(QPainter& p, const QRect& area, const QColor& shadow,
                                const QColor& ink) {
  // With fewer than two cells, as for "###", the base class paints the text as usual.
  if (cells_.size() < 2) {
    TVelCardsButton::PaintCaption(p, area, shadow, ink);
    return;
  }
  // The columns start at 0 in row coordinates, so they are shifted to the caption area's corner.
  PaintCells(p, cells_, columns_, area.topLeft(), shadow, ink);
}

ClubMenu::ClubMenu(QWidget* window) : QObject(window) {
  // Every button starts hidden; only Show makes them visible.
  const auto button = [window](const QString& name, SkinColour colour) {
    auto* b = new TVelCardsButton(window);
    b->setObjectName(name);
    b->SetColorSB(colour);
    b->hide();
    return b;
  };
  heading_ = new ClubListHeading(window);
  heading_->hide();
  for (int i = 0; i < storage::kClubPlaces; ++i) {
    auto* b = new MemberButton(window);
    b->setObjectName(QString("Button%1").arg(i + 1));
    b->SetColorSB(SkinColour::DBlue);
    b->hide();
    members_[static_cast<std::size_t>(i)] = b;
    // Places are numbered from 1 in the signal, so button index 0 emits MemberChosen(1).
    connect(b, &QPushButton::clicked, this, [this, i] { emit MemberChosen(i + 1); });
  }
  BMode = button("BMode", SkinColour::DViolet);
  connect(BMode, &QPushButton::clicked, this, &ClubMenu::ModeClicked);
  Button9 = button("Button9", SkinColour::DOrang);
  connect(Button9, &QPushButton::clicked, this, &ClubMenu::TopTenClicked);
  BHistory = button("BHistory", SkinColour::DYellow);
  connect(BHistory, &QPushButton::clicked, this, &ClubMenu::HistoryClicked);
}

void ClubMenu::Place(const WindowGeometry& g) {
  geometry_ = g;
  const ClubMenuLayout layout = LayoutClubMenu(g);
  heading_->setGeometry(layout.heading);
  const int fontPixels = g.Scaled(15);
  // The skin height follows the scale: s = 1.5 gives D45 and s = 1.2 gives D30. These are the same
  // thresholds as the main window's buttons.
  const SkinHeight height = g.s >= 1.7   ? SkinHeight::D60
                            : g.s >= 1.3 ? SkinHeight::D45
                                         : SkinHeight::D30;
  for (int i = 0; i < storage::kClubPlaces; ++i) {
    MemberButton* b = members_[static_cast<std::size_t>(i)];
    b->setGeometry(layout.members[static_cast<std::size_t>(i)]);
    b->SetFontPixels(fontPixels);
    b->SetHeightSB(height);
  }
  for (auto [b, rect] : {std::pair{BMode, layout.mode}, std::pair{Button9, layout.topTen},
                         std::pair{BHistory, layout.history}}) {
    b->setGeometry(rect);
    b->SetFontPixels(fontPixels);
    b->SetHeightSB(height);
  }
}

void ClubMenu::Show(const std::optional<storage::ClubFile>& club) {
  // The heading height is the one Place set, so Show must come after Place.
  heading_->SetCells(ClubHeadingCells(view_), ClubColumns(view_, heading_->height(), geometry_),
                     ClubHeadingPixels(view_, geometry_));
  heading_->show();
  for (int i = 0; i < storage::kClubPlaces; ++i) {
    MemberButton* b = members_[static_cast<std::size_t>(i)];
    const std::optional<storage::ClubMember> member =
        club ? club->members[static_cast<std::size_t>(i)] : std::nullopt;
    const QStringList cells = MemberCells(member, view_);
    b->SetCells(cells, ClubColumns(view_, b->height(), geometry_));
    b->setEnabled(member.has_value());
    // Read out as the list is read: each figure after its column's heading.
    const QStringList heading = ClubHeadingCells(view_);
    // Worked example: cells {"Ann", "12", "340"} under {Player, Games, Score} read "Ann, Games 12,
    // Score 340". An empty place reads just "###".
    QStringList said{cells.value(0)};
    for (qsizetype i = 1; i < cells.size(); ++i) said << heading.value(i) + " " + cells[i];
    b->setAccessibleName(said.join(", "));
    b->show();
  }
  BMode->setText(Text(Word::kMode));
  Button9->setText(Text(Word::kTopTen));
  BHistory->setText(Text(Word::kHistory));
  BMode->show();
  Button9->show();
  BHistory->show();
}

std::vector<QWidget*> ClubMenu::TabStops() const {
  // The member buttons come first, in place order; the main window inserts its own buttons after
  // them.
  std::vector<QWidget*> stops(members_.begin(), members_.end());
  stops.insert(stops.end(), {Button9, BMode, BHistory});
  return stops;
}

void ClubMenu::Hide() {
  heading_->hide();
  for (MemberButton* b : members_) b->hide();
  BMode->hide();
  Button9->hide();
  BHistory->hide();
}

}  // namespace klondar::table
