// TFormReview, "Review of the deal": the player's card of every trick beside the card the
// expert would have played from the same knowledge, the points each card lost (or, below
// zero, gained) against the expert's with every card known, and the deal's total. The
// caller works the rows out; the window only shows them.
#pragma once

#include <QDialog>
#include <vector>

class QTableWidget;
class QLabel;

namespace klondar::table {

struct ReviewRow {
  int trick = 0;
  QString played;
  QString expert;
  int lost = 0;
};

class TFormReview : public QDialog {
  Q_OBJECT

 public:
  TFormReview(const std::vector<ReviewRow>& rows, QWidget* parent);

  QTableWidget* Table() const { return table_; }
  QString TotalText() const;

 private:
  QTableWidget* table_ = nullptr;
  QLabel* total_ = nullptr;
};

}  // namespace klondar::table
