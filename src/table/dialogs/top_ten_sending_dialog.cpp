/*
 * Offers the cycle total to the online Top Ten. exec first opens the Passport while the nick is
 * still the unnamed default, then enables Send only when the nick and the city pass the passport
 * checks. Send writes a record through the club service and shows the returned place. The settings
 * are held by reference, so a Passport edit is exactly what Send later writes. After a successful
 * send, sent_ keeps Send disabled even if the passport is edited again.
 */
#include "table/dialogs/top_ten_sending_dialog.h"

#include <QLabel>
#include <QPainter>

#include "online/account_fields.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/passport_window.h"
#include "table/look/cursors.h"
#include "table/look/font_roles.h"
#include "table/look/fonts.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

constexpr int kWidth = 420;
constexpr const char* kUnnamed = "Incognito";

// Both checks go through one entry point. Its result has three values, and the callers differ in
// which of them they let through.
online::FieldCheck Check(online::FieldKind kind, const std::string& text) {
  return online::CheckPassportField(kind, text);
}

}  // namespace

TFormTopTenSend::TFormTopTenSend(online::ClubService& club, storage::Settings& settings,
                                 std::int32_t total, int design, QWidget* parent)
    : QDialog(parent),
      club_(club),
      settings_(settings),
      total_(total),
      design_(ShownDesign(design)) {
  setObjectName("TFormTopTenSend");
  setWindowTitle(Text(Word::kWorldTopTen));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  // The labels and buttons start 20 pixels below the header, whose height depends on the shown
  // design; the window is 170 pixels taller than that start.
  const int top = HeaderHeight(design_) + 20;
  setFixedSize(kWidth, top + 170);

  auto* score = new QLabel(Text(Word::kYourScore) + ": " + QString::number(total), this);
  score->setObjectName("ScoreLabel");
  score->setFont(SerifFont(20, true));
  score->setStyleSheet("color: #102060; background: transparent;");
  score->setAlignment(Qt::AlignCenter);
  score->setGeometry(0, top, kWidth, 32);
  place_ = new QLabel(this);
  place_->setObjectName("PlaceLabel");
  place_->setFont(SerifFont(20, true));
  place_->setStyleSheet("color: #006000; background: transparent;");
  place_->setAlignment(Qt::AlignCenter);
  place_->setGeometry(0, top + 40, kWidth, 32);

  const auto button = [this, top](const char* name, Word word, int column) {
    auto* b = new TVelCardsButton(this);
    b->setObjectName(name);
    b->setText(Text(word));
    b->SetFontPixels(FontHeightFor(18, FontRole::kSerif));
    b->setAutoDefault(false);
    // Three columns 130 apart: Send at x 20, Passport at 150 and Close at 280, each 120 wide, so
    // Close ends at 400 inside the 420 width.
    b->setGeometry(20 + column * 130, top + 100, 120, 32);
    return b;
  };
  ButtonSend = button("ButtonSend", Word::kSend, 0);
  auto* passport = button("ButtonPassport", Word::kPassport, 1);
  auto* close = button("ButtonClose", Word::kClose, 2);
  close->SetColorSB(SkinColour::DRed);
  connect(ButtonSend, &QPushButton::clicked, this, &TFormTopTenSend::Send);
  connect(passport, &QPushButton::clicked, this, &TFormTopTenSend::EditPassport);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormTopTenSend::OpenPassport() {
  TFormPassport passport(settings_, design_, parentWidget());
  return passport.exec() == QDialog::Accepted;
}

int TFormTopTenSend::exec() {
  // The Passport's result is ignored; the checks below read the settings whatever it returned.
  if (settings_.passportNick == kUnnamed) OpenPassport();
  // On opening, any nick that is not judged invalid is let through, a looser rule than the one
  // applied after an edit here.
  ButtonSend->setEnabled(
      Check(online::FieldKind::kNick, settings_.passportNick) != online::FieldCheck::kInvalid &&
      Check(online::FieldKind::kCity, settings_.city) != online::FieldCheck::kInvalid);
  return QDialog::exec();
}

void TFormTopTenSend::EditPassport() {
  OpenPassport();
  // Once the record is written, Send stays disabled whatever the new passport says.
  if (sent_) return;
  // A nick edited here must be plain Latin to be sent.
  ButtonSend->setEnabled(
      Check(online::FieldKind::kNick, settings_.passportNick) == online::FieldCheck::kValid &&
      Check(online::FieldKind::kCity, settings_.city) != online::FieldCheck::kInvalid);
}

void TFormTopTenSend::Send() {
  online::RecordToWrite record;
  record.table = online::kWindowsTable;
  record.nick = settings_.passportNick;
  record.city = settings_.city;
  record.country = settings_.region;
  record.score = total_;
  record.sex = settings_.sex;
  const std::optional<std::int32_t> place = club_.WriteRecord(record);
  // On failure the message is shown and Send stays enabled, so the player may try again.
  if (!place) {
    Tell(this, "UnableToWrite", Text(Word::kUnableToWriteResult));
    return;
  }
  sent_ = true;
  ButtonSend->setEnabled(false);
  // A place of zero or below is shown as a dash instead of a number.
  place_->setText(Text(Word::kYourPlace) + ": " + (*place > 0 ? QString::number(*place) : "-"));
}

QString TFormTopTenSend::Place() const { return place_->text(); }

void TFormTopTenSend::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ButtonFace());
  PaintHeader(p, design_, width(), Text(Word::kWorldTopTen), 28);
}

}  // namespace klondar::table
