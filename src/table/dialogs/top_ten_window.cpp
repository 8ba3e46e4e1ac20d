/*
 * Shows the ten entries passed in as fixed-font lines under a title that names either the network
 * club or the club of games against the computer. An OK button accepts. The first place has a
 * colour of its own, and the background is the design's scroll page headed "TOP 10".
 */
#include "table/dialogs/top_ten_window.h"

#include <QLabel>
#include <QPainter>

#include "table/dialogs/aux_ok_button.h"
#include "table/dialogs/aux_window_look.h"
#include "table/look/cursors.h"
#include "table/look/fonts.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

constexpr int kWidth = 420;

}  // namespace

// Example: place 3, name " Ann ", score 1250 gives "3.  ", then "Ann" padded to 21 characters,
// then "  1250". leftJustified does not cut, so a name longer than 21 characters pushes the score
// to the right.
QString TopTenLine(int place, const storage::TopTenEntry& entry) {
  return (QString::number(place) + ".").leftJustified(4, ' ') +
         QString::fromStdString(entry.name).trimmed().leftJustified(21, ' ') +
         QString::number(entry.score).rightJustified(6, ' ');
}

TFormTopTen::TFormTopTen(const std::array<storage::TopTenEntry, storage::kTopTenPlaces>& entries,
                         bool network, int design, QWidget* parent)
    : QDialog(parent), design_(ShownDesign(design)) {
  setObjectName("TFormTopTen");
  setWindowTitle(Text(Word::kTopTen));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  const int top = HeaderHeight(design_);
  setFixedSize(kWidth, top + 470);

  auto* title = new QLabel(Text(network ? Word::kNetGames : Word::kLocalGamesWithPc), this);
  title->setObjectName("TitleLabel");
  title->setFont(SerifFont(16, true));
  title->setStyleSheet("color: #8b0000; background: transparent;");
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(0, top + 26, kWidth, 26);
  const QFont fixed = FixedFont(17, true);
  for (int place = 1; place <= storage::kTopTenPlaces; ++place) {
    // Places count from 1, while the array counts from 0.
    auto* line = new QLabel(TopTenLine(place, entries[static_cast<std::size_t>(place - 1)]), this);
    line->setObjectName(QString("Place%1").arg(place));
    line->setFont(fixed);
    line->setStyleSheet(place == 1 ? "color: #6a0080; background: transparent;"
                                   : "color: #102060; background: transparent;");
    line->setAlignment(Qt::AlignCenter);
    // The lines stand 32 pixels apart, the first one 62 below the header; the fixed font keeps the
    // padded columns of TopTenLine aligned.
    line->setGeometry(0, top + 62 + (place - 1) * 32, kWidth, 30);
  }
  auto* ok = AddOkButton(*this, BottomOkPlace(kWidth, height()));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormTopTen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintScrollPage(p, design_, size(), "TOP 10", 40);
}

}  // namespace klondar::table
