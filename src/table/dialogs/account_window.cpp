/*
 * Builds the account dialog: a fixed 720 x 660 window, a five-tab page control below the header,
 * and an Ok button. paintEvent draws the header and a star for the account state. The page
 * builders in the other two files create the member widgets; the constructor must call them before
 * ShowAccountFields and ShowAll, which read those widgets. ShowAll refreshes every page from the
 * session and repaints.
 */
#include "table/dialogs/account_window.h"

#include <QPainter>
#include <QTabWidget>

#include "table/dialogs/aux_ok_button.h"
#include "table/dialogs/aux_window_look.h"
#include "table/look/font_roles.h"
#include "table/look/fonts.h"
#include "table/look/pictures.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

constexpr QSize kWindow{720, 660};
constexpr QPoint kStarAt{14, 8};

}  // namespace

TFormAccount::TFormAccount(online::OnlineSession& session, std::filesystem::path sharedFolder,
                           bool ratingOffered, int design, QWidget* parent)
    : QDialog(parent),
      session_(session),
      sharedFolder_(std::move(sharedFolder)),
      ratingOffered_(ratingOffered),
      design_(ShownDesign(design)) {
  setObjectName("TFormAccount");
  setWindowTitle(Text(Word::kMyAccount));
  setFixedSize(kWindow);
  const int top = HeaderHeight(design_) + 10;
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  // With design 2 the header is 64 pixels, so top is 74, and the tabs take 700 x 526, leaving 60
  // pixels at the bottom for Ok at (300, 616).
  pages_->setGeometry(10, top, kWindow.width() - 20, kWindow.height() - top - 60);
  pages_->setFont(TableFont(FontHeightFor(13, FontRole::kSerif), false));
  pages_->addTab(MakeAccountPage(), Text(Word::kMyAccount));
  pages_->addTab(MakeResultsPage(), Text(Word::kMyResults));
  pages_->addTab(MakeTopTenPage(), Text(Word::kTop10BestRated));
  pages_->addTab(MakeAboutPage(), Text(Word::kAboutMe));
  pages_->addTab(MakePresidentPage(), Text(Word::kPresident));
  TVelCardsButton* ok = AddOkButton(*this, BottomOkPlace(kWindow.width(), kWindow.height()));
  // Enter belongs to the pages' own fields and buttons (signing in, a transfer), not to "Ok".
  ok->setDefault(false);
  connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
  // The fields are filled from the session before ShowAll, so the first CheckFields already judges
  // the account's own values.
  ShowAccountFields();
  ShowAll();
}

QString TFormAccount::StarPictureName(online::AccountState state) {
  switch (state) {
    case online::AccountState::kSignedOut:
      return "StarR0";
    case online::AccountState::kSignedIn:
      return "StarY0";
    case online::AccountState::kRated:
      return "StarG0";
  }
  // Any value outside the three states shows the red star.
  return "StarR0";
}

void TFormAccount::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ButtonFace());
  PaintHeader(p, design_, width(), Text(Word::kMyAccount).toUpper(), 36);
  // The star is painted over the header at (14, 8), using the session's current state on each
  // repaint.
  p.drawPixmap(kStarAt, Picture(StarPictureName(session_.accountState)));
}

void TFormAccount::ShowAll() {
  CheckFields();
  ShowResults();
  ShowTopTen();
  ShowAboutMe();
  ShowPresident();
  // update() repaints the header star, which paintEvent takes from the session's state.
  update();
}

// Returns the bare frame when no photo is given, when the frame picture is missing, or when the
// data does not decode as JPEG. Otherwise it draws the photo scaled into 200 x 250 at (20, 20)
// inside the frame.
QPixmap FramedPhoto(const std::optional<QByteArray>& jpeg) {
  QPixmap frame = Picture("GAcFrame");
  if (!jpeg || frame.isNull()) return frame;
  QPixmap photo;
  if (!photo.loadFromData(*jpeg, "JPEG")) return frame;
  QPainter p(&frame);
  p.drawPixmap(QRect(QPoint(20, 20), QSize(200, 250)), photo);
  return frame;
}

}  // namespace klondar::table
