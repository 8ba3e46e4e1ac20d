/*
 * Shows one of seven world top-ten categories as a tab bar, a heading, a ten-row table and two
 * lines under it. Every tab change, order choice, passport edit and timer tick goes through
 * Refresh. Refresh clears every shown part, sets the headers and the tournament order buttons,
 * shortens the service time-out, calls the category's Show function and then restores the default
 * time-out. The Show functions read from ClubService, or from the local files in sources_, and
 * fill rows with SetRow; a failed service read switches to ShowNoConnect, which hides the table.
 * The chosen tournament order is kept in a namespace-level index, so every window shares it while
 * the program runs.
 */
#include "table/dialogs/world_top_ten_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "online/countries.h"
#include "table/dialogs/aux_ok_button.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/medal_picture.h"
#include "table/dialogs/passport_window.h"
#include "table/look/cursors.h"
#include "table/look/font_roles.h"
#include "table/look/fonts.h"
#include "table/look/pictures.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

// The dialog's fixed width; the tab bar, table and lines are laid out from it.
constexpr int kWidth = 640;
// The Language() value for which country names use the Russian field rather than the English one.
constexpr int kRussian = 1;
// The table's columns in order; kColumns (6) sizes the per-row text arrays and the width table.
enum Column { kPlace, kPlatform, kNickColumn, kCountryColumn, kCityColumn, kValue, kColumns };

// What a category shows: its heading word and the name of its platform picture.
struct CategoryLook {
  Word heading;
  const char* picture;
};

// Indexed by the WorldCategory's underlying value, so the entries must stay in the enum's order.
constexpr std::array<CategoryLook, kWorldCategories> kLooks = {{
    {Word::kAccountRatingAllGames, "Account48"},
    {Word::kAccountScoreInCycle, "Account48"},
    {Word::kWindowsScoreInCycle, "Windows"},
    {Word::kAndroidScoreInCycle, "Android"},
    {Word::kWindowsOnlineTournament, "Windows"},
    {Word::kLocalGamesWithPc, "Windows"},
    {Word::kNetGames, "Windows"},
}};

// No range check: the category must be one of the seven enum values.
const CategoryLook& LookOf(WorldCategory category) {
  return kLooks[static_cast<std::size_t>(category)];
}

// The category's platform picture with a mark of what it counts in its lower right corner:
// a star for the rating, "25" for the cycle tables, a cup for the tournament, two arrows for
// the network games; the local games go unmarked.
QPixmap TabIcon(WorldCategory category) {
  // 40x32: the 32x32 platform picture sits at the left, and the 18x18 badge at (22,14) overlaps
  // its right edge and reaches the icon's corner.
  QPixmap icon(40, 32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawPixmap(QRect(0, 0, 32, 32), Picture(LookOf(category).picture));
  const QRectF badge(22, 14, 18, 18);
  switch (category) {
    case WorldCategory::kAccountRating: {
      QPolygonF star;
      // Ten points alternate between radius 9 and radius 4, each 36 degrees on from the last,
      // starting straight up. The badge centre is (31,23), so i=0 gives the top point at (31,14).
      for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 9.0 : 4.0, a = -M_PI / 2 + i * M_PI / 5;
        star << badge.center() + QPointF(r * std::cos(a), r * std::sin(a));
      }
      p.setPen(QPen(QColor(150, 100, 0), 1));
      p.setBrush(QColor(255, 200, 20));
      p.drawPolygon(star);
      break;
    }
    case WorldCategory::kAccountCycles:
    case WorldCategory::kWindowsCycles:
    case WorldCategory::kAndroidCycles: {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(190, 20, 20));
      p.drawEllipse(badge);
      QFont font;
      font.setFamilies({"DejaVu Sans"});
      font.setPixelSize(9);
      font.setBold(true);
      p.setFont(font);
      p.setPen(Qt::white);
      p.drawText(badge, Qt::AlignCenter, "25");
      break;
    }
    case WorldCategory::kTournament: {
      p.setPen(QPen(QColor(150, 100, 0), 1));
      p.setBrush(QColor(255, 200, 20));
      // The cup's bowl is a trapezoid; the two rectangles below it are the stem and the foot.
      p.drawPolygon(
          QPolygonF({QPointF(24, 15), QPointF(38, 15), QPointF(34, 25), QPointF(28, 25)}));
      p.drawRect(QRectF(29.5, 25, 3, 3));
      p.drawRect(QRectF(26, 28, 10, 3));
      break;
    }
    case WorldCategory::kNetGames: {
      // Two arrows: the upper one points right with its head at (37,19), the lower one points left
      // with its head at (25,27).
      p.setPen(QPen(QColor(0, 130, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(24, 19), QPointF(37, 19));
      p.drawLine(QPointF(33, 15.5), QPointF(37, 19));
      p.drawLine(QPointF(25, 27), QPointF(38, 27));
      p.drawLine(QPointF(25, 27), QPointF(29, 30.5));
      break;
    }
    // Local games keep the bare platform picture.
    case WorldCategory::kLocalGames:
      break;
  }
  return icon;
}

// The English name is used for every language except Russian.
QString CountryName(const online::Country& country) {
  return QString::fromUtf8(Language() == kRussian ? country.russian : country.english);
}

// An entry's country as the player reads it: a place of the country tables ("1-001", as a
// passport sends it) or a wire code by its name, anything else as it came.
QString CountryShown(const std::string& text) {
  // A country-table place is looked up directly. Otherwise every continent, numbered
  // 1..kContinents, is searched in turn for a matching wire code.
  if (const auto place = online::ReadCountryPlace(text)) {
    return CountryName(online::ContinentCountries(place->continent)[place->index]);
  }
  for (int continent = 1; continent <= online::kContinents; ++continent) {
    for (const online::Country& country : online::ContinentCountries(continent)) {
      if (text == country.wire) return CountryName(country);
    }
  }
  // "#" marks an unset country. Other unknown text only has its underscores turned into spaces,
  // e.g. "Costa_Rica" becomes "Costa Rica".
  if (text == "#") return {};
  return QString::fromStdString(text).replace('_', ' ');
}

// The tournament's order, as the player last chose it while the program runs.
constexpr std::array<char, 3> kTourKeys = {'s', 'r', 'k'};
// The header word for each key, in kTourKeys' order; tourChoice indexes both arrays and starts at
// 0, the score order.
constexpr std::array<Word, 3> kTourWords = {Word::kScore, Word::kRating, Word::kGames};
std::size_t tourChoice = 0;

// "#" is the service's mark for an unset field and is shown as an empty cell.
QString Unset(const std::string& text) {
  return text == "#" ? QString() : QString::fromStdString(text);
}

}  // namespace

// Builds the widgets from the top down under the painted header. It then starts the refresh timer
// and fills the first view at once.
TFormWorldTopTen::TFormWorldTopTen(online::ClubService& club, WorldTopTenSources sources,
                                   int design, QWidget* parent)
    : QDialog(parent), club_(club), sources_(std::move(sources)), design_(ShownDesign(design)) {
  setObjectName("TFormWorldTopTen");
  setWindowTitle(Text(Word::kWorldTopTen));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  // The first widget row starts 8 pixels below the header; the dialog is 500 pixels taller than
  // that offset.
  const int top = HeaderHeight(design_) + 8;
  setFixedSize(kWidth, top + 500);

  TabCategory = new QTabBar(this);
  TabCategory->setObjectName("TabCategory");
  TabCategory->setIconSize(QSize(40, 32));
  TabCategory->setDrawBase(false);
  TabCategory->setExpanding(true);
  TabCategory->setStyleSheet("QTabBar::tab { min-height: 40px; padding: 2px 4px; }");
  // One tab per category, in enum order, so a tab's index equals its category's value;
  // ShowCategory and the currentChanged handler rely on this. Tabs carry only an icon, and the
  // heading goes into the tooltip.
  for (int c = 0; c < kWorldCategories; ++c) {
    const auto category = static_cast<WorldCategory>(c);
    const int tab = TabCategory->addTab(QIcon(TabIcon(category)), QString());
    TabCategory->setTabToolTip(tab, Text(LookOf(category).heading));
  }
  TabCategory->setGeometry(20, top, kWidth - 40, 50);
  // Connected only after the tabs exist, so adding them calls no ShowCategory.
  connect(TabCategory, &QTabBar::currentChanged, this,
          [this](int tab) { ShowCategory(static_cast<WorldCategory>(tab)); });

  heading_ = new QLabel(this);
  heading_->setObjectName("HeadingLabel");
  heading_->setFont(SerifFont(18, true));
  heading_->setStyleSheet("color: #8b0000; background: transparent;");
  heading_->setAlignment(Qt::AlignCenter);
  heading_->setGeometry(0, top + 50, kWidth, 28);

  // Always ten rows of 28 pixels, plus 30 pixels for the header row; the table never scrolls.
  GridTop = new QTableWidget(10, kColumns, this);
  GridTop->setObjectName("GridTop");
  GridTop->setGeometry(20, top + 84, kWidth - 40, 10 * 28 + 30);
  GridTop->setFont(SerifFont(14, true));
  GridTop->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridTop->setSelectionMode(QAbstractItemView::NoSelection);
  GridTop->setFocusPolicy(Qt::NoFocus);
  GridTop->verticalHeader()->hide();
  GridTop->verticalHeader()->setDefaultSectionSize(28);
  GridTop->setIconSize(QSize(24, 24));
  GridTop->setShowGrid(false);
  GridTop->setAlternatingRowColors(true);
  GridTop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GridTop->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GridTop->setStyleSheet(
      "QTableWidget { background: #fffaf0; alternate-background-color: #f4ead8; color: #102060; }"
      "QTableWidget::item { padding-right: 6px; }"
      "QHeaderView::section { background: #e8dcc4; color: #8b0000; border: none; "
      "font-weight: bold; padding: 2px; }");
  // The value column takes what the frame leaves, so that no number touches the border.
  const std::array<int, kColumns> widths = {40, 36, 140, 140, 156, 80};
  // The fixed widths add up to 592 pixels.
  for (int c = 0; c < kColumns; ++c)
    GridTop->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
  GridTop->horizontalHeader()->setStretchLastSection(true);

  // Takes exactly the table's place and is shown instead of it after a failed read.
  noConnect_ = new QLabel(Text(Word::kNoConnect), this);
  noConnect_->setObjectName("NoConnectLabel");
  noConnect_->setFont(SerifFont(26, true));
  noConnect_->setStyleSheet("color: #c00000; background: transparent;");
  noConnect_->setAlignment(Qt::AlignCenter);
  noConnect_->setGeometry(GridTop->geometry());
  noConnect_->hide();

  const QFont lineFont = SerifFont(15, true);
  count_ = new QLabel(this);
  count_->setObjectName("CountLabel");
  count_->setFont(lineFont);
  count_->setStyleSheet("color: #102060; background: transparent;");
  // The count line and the own line are stacked just under the table.
  count_->setGeometry(24, top + 84 + GridTop->height() + 6, kWidth - 48, 24);
  own_ = new QLabel(this);
  own_->setObjectName("OwnLabel");
  own_->setFont(lineFont);
  own_->setStyleSheet("color: #006000; background: transparent;");
  own_->setGeometry(24, count_->geometry().bottom() + 2, kWidth - 48, 24);
  // The medal label gets its place and picture only when ShowTournament shows it.
  medal_ = new QLabel(this);
  medal_->setObjectName("MedalLabel");
  medal_->setScaledContents(true);
  medal_->hide();

  // OK closes the dialog. The passport button exists only when sources_ carries settings, which
  // EditPassport dereferences.
  auto* ok = AddOkButton(*this, BottomOkPlace(kWidth, height()));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  if (sources_.passportSettings != nullptr) {
    auto* passport = new TVelCardsButton(this);
    passport->setObjectName("ButtonPassport");
    passport->setText(Text(Word::kPassport));
    passport->SetFontPixels(FontHeightFor(18, FontRole::kSerif));
    passport->setAutoDefault(false);
    passport->setGeometry(kWidth - 150, ok->y(), 130, ok->height());
    connect(passport, &QPushButton::clicked, this, &TFormWorldTopTen::EditPassport);
  }

  // Three checkable order buttons sit right-aligned on the count line's row, which the tournament
  // leaves empty. i=0 starts at x=640-24-288=328, i=1 at 424 and i=2 at 520, each 92 wide with a
  // 4-pixel gap.
  for (std::size_t i = 0; i < tourChoice_.size(); ++i) {
    auto* choice = new QPushButton(Text(kTourWords[i]), this);
    choice->setObjectName(QString("TourChoice") + kTourKeys[i]);
    choice->setCheckable(true);
    choice->setAutoDefault(false);
    choice->setFocusPolicy(Qt::NoFocus);
    choice->setGeometry(kWidth - 24 - static_cast<int>(3 - i) * 96, count_->y(), 92, 26);
    // Each button captures its own index to pass its key on.
    connect(choice, &QPushButton::clicked, this, [this, i] { ChooseTourOrder(kTourKeys[i]); });
    tourChoice_[i] = choice;
  }

  // Repeats Refresh every kRefreshMs for as long as the dialog exists.
  refresh_ = new QTimer(this);
  refresh_->setInterval(kRefreshMs);
  connect(refresh_, &QTimer::timeout, this, &TFormWorldTopTen::Refresh);
  refresh_->start();
  Refresh();
}

// category_ is set before the tab changes, so the re-entry through currentChanged finds the tab
// matching and refreshes. A switch therefore costs exactly one Refresh.
void TFormWorldTopTen::ShowCategory(WorldCategory category) {
  category_ = category;
  if (TabCategory->currentIndex() != static_cast<int>(category)) {
    // The tab's signal comes back here.
    TabCategory->setCurrentIndex(static_cast<int>(category));
    return;
  }
  Refresh();
}

// Every shown part is reset first, so nothing from the previous category or a failed read stays
// visible.
void TFormWorldTopTen::Refresh() {
  heading_->setText(Text(LookOf(category_).heading));
  GridTop->clearContents();
  count_->clear();
  own_->clear();
  medal_->hide();
  noConnect_->hide();
  GridTop->show();
  // The place and platform columns have no header text. The value column reads "Rating" for the
  // account rating and "Score" otherwise, and the tournament overrides it with its chosen order.
  const QStringList headers = {
      "",
      "",
      Text(Word::kNick),
      Text(Word::kCountry),
      Text(Word::kCity),
      Text(category_ == WorldCategory::kAccountRating ? Word::kRating : Word::kScore)};
  const bool tournament = category_ == WorldCategory::kTournament;
  // The order buttons show only on the tournament tab, with the button of the shared choice
  // checked.
  for (std::size_t i = 0; i < tourChoice_.size(); ++i) {
    tourChoice_[i]->setVisible(tournament);
    tourChoice_[i]->setChecked(i == tourChoice);
  }
  GridTop->setHorizontalHeaderLabels(headers);
  if (tournament) {
    // The table takes ownership of the new header item.
    GridTop->setHorizontalHeaderItem(kValue, new QTableWidgetItem(Text(kTourWords[tourChoice])));
  }
  // The window waits for the service at every refresh: a short time-out keeps a silent
  // one from holding it most of the time.
  club_.SetTimeout(kReadTimeoutMs);
  switch (category_) {
    case WorldCategory::kAccountRating:
      ShowRating();
      break;
    case WorldCategory::kAccountCycles:
      // The accounts' table is matched against the signed-in account and falls back to the
      // passport when none is signed in.
      ShowResultsTable(online::kAccountTable, sources_.account.value_or(sources_.passport));
      break;
    case WorldCategory::kWindowsCycles:
      ShowResultsTable(online::kWindowsTable, sources_.passport);
      break;
    case WorldCategory::kAndroidCycles:
      ShowResultsTable(online::kAndroidTable, sources_.passport);
      break;
    case WorldCategory::kTournament:
      ShowTournament();
      break;
    case WorldCategory::kLocalGames:
      ShowLocal(sources_.localGames);
      break;
    case WorldCategory::kNetGames:
      ShowLocal(sources_.netGames);
      break;
  }
  // Reached on every path, because the Show functions only return early within themselves.
  club_.SetTimeout(online::kDefaultTimeoutMs);
}

// The passport window runs modally, so the identity is rebuilt and the view refreshed only after
// it closes.
void TFormWorldTopTen::EditPassport() {
  TFormPassport passport(*sources_.passportSettings, design_, this);
  passport.exec();
  // "Your" entries are the passport's as it now stands.
  sources_.passport = {sources_.passportSettings->passportNick, sources_.passportSettings->city};
  Refresh();
}

// Hides the table, so Rows finds no items and NoConnect reports true.
void TFormWorldTopTen::ShowNoConnect() {
  GridTop->clearContents();
  GridTop->hide();
  count_->clear();
  own_->clear();
  medal_->hide();
  noConnect_->show();
}

namespace {

// Builds fresh items for all six columns of a row. The value is right-aligned, the place centred
// and the rest left-aligned. The platform column shows only the picture as an icon, and none when
// the name is empty.
void SetRow(QTableWidget& grid, int row, const QString& picture,
            const std::array<QString, kColumns>& texts) {
  for (int c = 0; c < kColumns; ++c) {
    auto* item = new QTableWidgetItem(texts[static_cast<std::size_t>(c)]);
    item->setTextAlignment(c == kValue   ? Qt::AlignRight | Qt::AlignVCenter
                           : c == kPlace ? Qt::AlignCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
    if (c == kPlatform && !picture.isEmpty()) item->setIcon(QIcon(Picture(picture)));
    grid.setItem(row, c, item);
  }
}

}  // namespace

// Each row sits at its entry's position and is numbered by position. An empty or "#" nick leaves
// its row blank: with entries 0 and 1 filled and entry 2 "#", rows show "1." and "2.", row 3 stays
// empty, and Rows stops counting there. Ratings show two decimals.
void TFormWorldTopTen::ShowRating() {
  const auto top = club_.ReadRatingTopTen();
  if (!top) return ShowNoConnect();
  for (std::size_t i = 0; i < top->size(); ++i) {
    const online::TVelTop10& entry = (*top)[i];
    if (entry.Nick.empty() || entry.Nick == "#") continue;
    SetRow(*GridTop, static_cast<int>(i), "Account48",
           {QString::number(i + 1) + ".", "", QString::fromStdString(entry.Nick),
            CountryShown(entry.Country), Unset(entry.City), QString::number(entry.Rating, 'f', 2)});
  }
}

void TFormWorldTopTen::ShowResultsTable(int table, const WorldIdentity& identity) {
  // The first failed read ends the refresh: a silent service costs one time-out, not three.
  const auto records = club_.ReadRecords(table);
  if (!records) return ShowNoConnect();
  const auto count = club_.ReadRecordCount(table);
  if (!count) return ShowNoConnect();
  const auto own = club_.ReadOwnRecords(table, identity.nick, identity.city);
  if (!own) return ShowNoConnect();
  const QString picture = LookOf(category_).picture;
  // At most ten rows. The place printed is the record's own place, not its position.
  for (std::size_t i = 0; i < records->size() && i < 10; ++i) {
    const online::TVelRecord& r = (*records)[i];
    SetRow(*GridTop, static_cast<int>(i), picture,
           {QString::number(r.Place) + ".", "", Unset(r.Nick), CountryShown(r.Country),
            Unset(r.City), QString::number(r.Score)});
  }
  // The count comes from the table's second read.
  count_->setText(Text(Word::kNumberOfGames) + ": " + QString::number(*count));
  // The own best entry (the service lists them best first) with its place when it stands
  // among the ten: the own list numbers its entries among themselves only.
  if (own->empty()) return;
  const online::TVelRecord& best = own->front();
  QString line = QString::fromStdString(identity.nick) + ".  " + Text(Word::kYourScore) + ": " +
                 QString::number(best.Score);
  // A place is added only when a read record matches the best own entry in nick, city and score;
  // otherwise the line gives the score alone.
  for (const online::TVelRecord& r : *records) {
    if (r.Nick == best.Nick && r.City == best.City && r.Score == best.Score) {
      line += "   " + Text(Word::kYourPlace) + ": " + QString::number(r.Place);
      break;
    }
  }
  own_->setText(line);
}

// Rows are filled one after another, skipping "#" nicks, so no gaps appear, unlike ShowRating.
// Entries beyond the table's ten rows are passed over, and each place comes from the service.
void TFormWorldTopTen::ShowTournament() {
  const char key = kTourKeys[tourChoice];
  const auto top = club_.ReadTourTopTen(key);
  if (!top) return ShowNoConnect();
  int row = 0;
  for (const online::TourTopTenEntry& e : *top) {
    if (e.nick == "#" || row >= GridTop->rowCount()) continue;
    SetRow(*GridTop, row++, "Windows",
           {QString::number(e.place) + ".", "", QString::fromStdString(e.nick),
            CountryShown(e.country), Unset(e.city), QString::number(e.value)});
  }
  // The tournament is played from an account: its own record gives the own place.
  if (!sources_.account) return;
  // No own line when this read fails or Kon is not positive.
  const auto own = club_.ReadTourRating(sources_.account->nick);
  if (!own || own->Kon <= 0) return;
  // The own value in the chosen order: 's' takes Score, 'r' takes Rating and 'k' takes Kon; the
  // place is then asked for that value in that order.
  const std::int32_t value = key == 's' ? own->Score : key == 'r' ? own->Rating : own->Kon;
  const auto place = club_.ReadTourPlace(key, value);
  if (!place) return;
  own_->setText(QString::fromStdString(sources_.account->nick) + ".  " + Text(Word::kYourPlace) +
                ": " + QString::number(*place));
  // Only places 1 to 10 get a medal. It sits 12 pixels right of the line's text, with its 42-pixel
  // height centred on the line. The "place" property is what MedalPlace reads back.
  if (*place >= 1 && *place <= 10) {
    // A place among the ten wins its medal, beside the line that names it.
    const int x = own_->x() + own_->fontMetrics().horizontalAdvance(own_->text()) + 12;
    medal_->setGeometry(x, own_->geometry().center().y() - 22, 38, 42);
    medal_->setPixmap(MedalPicture(*place));
    medal_->setProperty("place", *place);
    medal_->show();
    medal_->raise();
  }
}

// Refresh hides the medal, so a medal from an earlier read never counts.
int TFormWorldTopTen::MedalPlace() const {
  return medal_->isHidden() ? 0 : medal_->property("place").toInt();
}

// An unknown key changes nothing. A known one stores its index in the shared choice and refreshes,
// which re-checks the buttons and reads the new order.
void TFormWorldTopTen::ChooseTourOrder(char key) {
  const auto* chosen = std::find(kTourKeys.begin(), kTourKeys.end(), key);
  if (chosen == kTourKeys.end()) return;
  tourChoice = static_cast<std::size_t>(chosen - kTourKeys.begin());
  Refresh();
}

// Order keys work only on the tournament tab and only as one typed character, lower-cased so "S"
// also counts. A non-Latin character converts to 0, which matches no key. Every other key, such as
// Escape, goes to QDialog.
void TFormWorldTopTen::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text().toLower();
  if (category_ == WorldCategory::kTournament && typed.size() == 1) {
    const char key = typed[0].toLatin1();
    if (std::find(kTourKeys.begin(), kTourKeys.end(), key) != kTourKeys.end()) {
      ChooseTourOrder(key);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

// An unread club file leaves the table empty without showing "No Connect". Names are trimmed;
// empty names and "###" leave their row blank, places follow position, and country and city stay
// empty.
void TFormWorldTopTen::ShowLocal(const std::optional<WorldTopTenSources::LocalTopTen>& entries) {
  if (!entries) return;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const storage::TopTenEntry& e = (*entries)[i];
    const QString name = QString::fromStdString(e.name).trimmed();
    if (name.isEmpty() || name == "###") continue;
    SetRow(*GridTop, static_cast<int>(i), "Windows",
           {QString::number(i + 1) + ".", "", name, "", "", QString::number(e.score)});
  }
}

QString TFormWorldTopTen::Heading() const { return heading_->text(); }

QString TFormWorldTopTen::Cell(int row, int column) const {
  const QTableWidgetItem* item = GridTop->item(row, column);
  return item != nullptr ? item->text() : QString();
}

// Counts leading rows that have a nick cell, so the first blank row ends the count even when later
// rows are filled.
int TFormWorldTopTen::Rows() const {
  int rows = 0;
  while (rows < GridTop->rowCount() && GridTop->item(rows, kNickColumn) != nullptr) ++rows;
  return rows;
}

QString TFormWorldTopTen::Count() const { return count_->text(); }
QString TFormWorldTopTen::Own() const { return own_->text(); }
// isVisibleTo answers for the label itself, so the result holds even while the dialog is not
// shown.
bool TFormWorldTopTen::NoConnect() const { return noConnect_->isVisibleTo(this); }

// Only the background and the header are painted here; the child widgets draw over them.
void TFormWorldTopTen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ButtonFace());
  PaintHeader(p, design_, width(), Text(Word::kWorldTopTen), 28);
}

}  // namespace klondar::table
