/*
 * Fills a read-only four-column grid, one row per ReviewRow in the given order, and adds the rows'
 * lost points into the bold total label below it. Cells are centred, and colour marks meaning: the
 * lost column is dark red for points lost and dark green for points gained, and card cells holding
 * a heart or diamond sign are red. An empty row list gives an empty grid and a total of 0.
 */
#include "table/dialogs/review_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "table/dialogs/aux_ok_button.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {

TFormReview::TFormReview(const std::vector<ReviewRow>& rows, QWidget* parent) : QDialog(parent) {
  setObjectName("TFormReview");
  setWindowTitle(Text(Word::kReviewOfDeal));
  setFixedSize(460, 380);
  auto* column = new QVBoxLayout(this);
  table_ = new QTableWidget(static_cast<int>(rows.size()), 4, this);
  table_->setObjectName("ReviewGrid");
  table_->setHorizontalHeaderLabels({Text(Word::kReviewTrick), Text(Word::kReviewYourCard),
                                     Text(Word::kReviewExpertCard), Text(Word::kReviewLost)});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  int total = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ReviewRow& row = rows[static_cast<std::size_t>(r)];
    const QString cells[] = {QString::number(row.trick), row.played, row.expert,
                             row.lost == 0 ? QString("-") : QString::number(row.lost)};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignCenter);
      // A card the expert would not have played: lost points red, gained green.
      if (row.lost != 0 && c == 3) item->setForeground(row.lost > 0 ? Qt::darkRed : Qt::darkGreen);
      // Red suits are found by their symbol anywhere in the cell's text, so the card texts must
      // carry the suit sign for this colour.
      if ((c == 1 || c == 2) && (cells[c].contains(u'\u2665') || cells[c].contains(u'\u2666'))) {
        item->setForeground(Qt::red);
      }
      table_->setItem(r, c, item);
    }
    // Signed values are added, so gains offset losses: rows of 5 and -2 give a total of 3.
    total += row.lost;
  }
  column->addWidget(table_);
  total_ = new QLabel(Text(Word::kReviewTotal) + ": " + QString::number(total), this);
  total_->setObjectName("ReviewTotal");
  total_->setAlignment(Qt::AlignCenter);
  QFont font = total_->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 2);
  total_->setFont(font);
  column->addWidget(total_);
  // The spacing leaves room below the label for the Ok button, which is placed at a fixed spot
  // from the window's size, not by the layout.
  column->addSpacing(44);
  TVelCardsButton* ok = AddOkButton(*this, BottomOkPlace(width(), height()));
  connect(ok, &TVelCardsButton::clicked, this, &QDialog::accept);
}

// The label's whole text is returned, caption and number together.
QString TFormReview::TotalText() const { return total_->text(); }

}  // namespace klondar::table
