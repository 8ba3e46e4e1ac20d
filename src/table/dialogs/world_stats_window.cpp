/*
 * Shows the club service's world statistics in ten caption-and-value rows, read once through
 * ReadStats when the dialog is built. If that read fails, the values stay empty, the notice shows
 * the no-connection text in red, and the like button stays off. The like button posts a like under
 * the liker name, first asking for a name when that is "Incognito". When the post succeeds, it
 * updates the likes and last-like rows locally, turns itself off and emits Liked, without reading
 * the statistics again.
 */
#include "table/dialogs/world_stats_window.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "table/dialogs/aux_ok_button.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/passport_window.h"
#include "table/look/cursors.h"
#include "table/look/font_roles.h"
#include "table/look/fonts.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

constexpr int kWidth = 560;
constexpr int kCaptionWidth = 380;
constexpr int kRowHeight = 30;
// Row of the likes count; the row after it (3) holds the last liker's name, and Like writes both.
constexpr int kLikesRow = 2;
constexpr int kLikerLength = 12;

// The order must match the shown array in the constructor: Stat1 to Stat3, the last like, then
// StatX[0] to StatX[5].
constexpr std::array<Word, 10> kRows = {
    Word::kNumberOfStarts,    Word::kNumberOfUniqueStarts, Word::kLikes,      Word::kLastLike,
    Word::kGamesPlayedWithPc, Word::kCyclesPlayedWithPc,   Word::kPeopleWins, Word::kPeopleLosses,
    Word::kGamesPlayedNet,    Word::kGamesPlayedOnline};

}  // namespace

TFormWorldStats::TFormWorldStats(online::ClubService& club, QString likerName, bool likeSent,
                                 int design, QWidget* parent)
    : QDialog(parent), club_(club), likerName_(std::move(likerName)), design_(ShownDesign(design)) {
  setObjectName("TFormWorldStats");
  setWindowTitle(Text(Word::kStatistics));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  const int top = HeaderHeight(design_) + 14;
  // Header height plus 14, then ten rows of 30 px, then 150 px for the notice, the like button and
  // Ok.
  setFixedSize(kWidth, top + 10 * kRowHeight + 150);

  const std::optional<online::TVelStat> stat = club_.ReadStats();
  const QFont captionFont = SerifFont(15, true);
  const QFont valueFont = FixedFont(16, true);
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const int y = top + static_cast<int>(row) * kRowHeight;
    const QString text = Text(kRows[row]) + ":";
    auto* caption = new QLabel(text, this);
    QFont font = captionFont;
    // Each caption's font is shrunk until its text fits in 380 px, so a long translation does not
    // run into its value.
    FitToWidth(font, text, kCaptionWidth);
    caption->setFont(font);
    caption->setStyleSheet("color: #8b0000; background: transparent;");
    caption->setGeometry(24, y, kCaptionWidth, kRowHeight);
    auto* value = new QLabel(this);
    value->setObjectName(QString("Value%1").arg(row + 1));
    value->setFont(valueFont);
    value->setStyleSheet("color: #102060; background: transparent;");
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setGeometry(24 + kCaptionWidth, y, kWidth - 48 - kCaptionWidth, kRowHeight);
    values_[row] = value;
  }
  if (stat) {
    // Kept so that Like can add one and show the new count without reading the service again.
    likes_ = stat->Stat3;
    const std::array<QString, 10> shown = {
        QString::number(stat->Stat1),
        QString::number(stat->Stat2),
        QString::number(stat->Stat3),
        stat->Stat4 == "#" ? QString() : QString::fromStdString(stat->Stat4),
        QString::number(stat->StatX[0]),
        QString::number(stat->StatX[1]),
        QString::number(stat->StatX[2]),
        QString::number(stat->StatX[3]),
        QString::number(stat->StatX[4]),
        QString::number(stat->StatX[5])};
    for (std::size_t row = 0; row < shown.size(); ++row) values_[row]->setText(shown[row]);
  }

  const int below = top + 10 * kRowHeight + 6;
  notice_ = new QLabel(stat ? Text(Word::kStatsSinceVersion) : Text(Word::kNoConnect), this);
  notice_->setObjectName("NoticeLabel");
  notice_->setFont(SerifFont(14, !stat));
  notice_->setStyleSheet(stat ? "color: #404040; background: transparent;"
                              : "color: #c00000; background: transparent;");
  notice_->setAlignment(Qt::AlignCenter);
  notice_->setGeometry(0, below, kWidth, 26);

  ButtonLike = new TVelCardsButton(this);
  ButtonLike->setObjectName("ButtonLike");
  ButtonLike->setText(Text(Word::kILikeThisGame));
  ButtonLike->SetFontPixels(FontHeightFor(18, FontRole::kSerif));
  ButtonLike->setAutoDefault(false);
  ButtonLike->setGeometry((kWidth - 260) / 2, below + 34, 260, 34);
  // On only when the statistics were read and no like has been sent yet.
  ButtonLike->setEnabled(stat && !likeSent);
  connect(ButtonLike, &QPushButton::clicked, this, &TFormWorldStats::Like);

  auto* ok = AddOkButton(*this, BottomOkPlace(kWidth, height()));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString TFormWorldStats::Value(int row) const {
  return values_[static_cast<std::size_t>(row)]->text();
}

QString TFormWorldStats::Notice() const { return notice_->text(); }

void TFormWorldStats::Like() {
  QString name = likerName_;
  // Only the literal "Incognito" asks for a name; Cancel or a blank answer posts nothing, and the
  // button stays on.
  if (name == "Incognito") {
    QInputDialog ask(this);
    ask.setObjectName("LikerName");
    ask.setWindowTitle(Text(Word::kILikeThisGame));
    ask.setLabelText(Text(Word::kEnterYourName));
    ask.setOkButtonText(Text(Word::kOk));
    ask.setCancelButtonText(Text(Word::kCancel));
    // A name as a passport's nick is written: the service keeps no spaces.
    if (auto* edit = ask.findChild<QLineEdit*>()) {
      edit->setMaxLength(kLikerLength);
      edit->setValidator(new PassportCharacters(edit));
    }
    if (ask.exec() != QDialog::Accepted) return;
    // Trimmed and cut to 12 characters again, which covers leading spaces the validator may have
    // let through.
    name = ask.textValue().trimmed().left(kLikerLength);
    if (name.isEmpty()) return;
  }
  // On failure the button stays on so the like can be tried again; only the notice changes.
  if (!club_.PostLike(name.toStdString())) {
    notice_->setText(Text(Word::kNoConnect));
    return;
  }
  ButtonLike->setEnabled(false);
  ++likes_;
  // The count goes up by one locally; the statistics are not read again.
  values_[kLikesRow]->setText(QString::number(likes_));
  values_[kLikesRow + 1]->setText(name);
  emit Liked();
}

// Fills the whole dialog with the button face colour before painting the header of the chosen
// design.
void TFormWorldStats::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ButtonFace());
  PaintHeader(p, design_, width(), Text(Word::kWorldStats), 28);
}

}  // namespace klondar::table
