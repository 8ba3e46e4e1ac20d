/*
 * Edits the member's fourteen contact texts and photo through the online session. The constructor
 * copies the session's user info into the line edits, using InfoFields' pointers in the order of
 * kCaptions and kInfoLimits, and any edit enables "Update info". UpdateInfo saves all fourteen
 * texts through the session and then reloads them from the session's info. A click on the photo
 * asks chooser_ for a file, ChoosePhoto checks it and shows it locally, and RefreshPhoto uploads
 * it and then shows the session's photo.
 */
#include "table/dialogs/contact_dialog.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "online/member_photo.h"
#include "table/dialogs/account_window.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

// Caption i labels field i, so this order must match InfoFields and kInfoLimits.
constexpr std::array<Word, 14> kCaptions = {
    Word::kYourName,      Word::kYourLastName, Word::kBriefInfo,    Word::kYourPhone,
    Word::kYourEmail,     Word::kYourWebSite,  Word::kYourSkype,    Word::kYourOk,
    Word::kYourVk,        Word::kYourTelegram, Word::kYourFacebook, Word::kYourTwitter,
    Word::kYourInstagram, Word::kYourYouTube};

TVelCardsButton* Button(QWidget* parent, const char* name, Word word, SkinColour colour) {
  auto* button = new TVelCardsButton(parent);
  button->setObjectName(name);
  button->setText(Text(word));
  button->SetColorSB(colour);
  button->setMinimumSize(150, 30);
  button->setAutoDefault(false);
  return button;
}

std::optional<QByteArray> ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Anything larger is no photo the club keeps.
  QByteArray bytes = file.read(online::kLargestPhoto + 1);
  return bytes;
}

}  // namespace

TFormContacts::TFormContacts(online::OnlineSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("TFormContacts");
  setWindowTitle(Text(Word::kAboutMe));
  auto* grid = new QGridLayout(this);
  // A copy: the fields are edited apart from the session until a save.
  online::TInfo14 info = session_.user.Info;
  const std::array<std::string*, 14> texts = online::InfoFields(info);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const int row = static_cast<int>(i);
    grid->addWidget(new QLabel(Text(kCaptions[i]) + ":", this), row, 0);
    fields_[i] = new QLineEdit(QString::fromStdString(*texts[i]), this);
    fields_[i]->setObjectName(QString("EditInfo%1").arg(i + 1));
    fields_[i]->setMaxLength(online::kInfoLimits[i]);
    fields_[i]->setMinimumWidth(260);
    // textEdited is not raised by setText, so the reload in UpdateInfo does not enable the button
    // again.
    connect(fields_[i], &QLineEdit::textEdited, this, [this] { update_->setEnabled(true); });
    grid->addWidget(fields_[i], row, 1);
  }
  photo_ = new QLabel(this);
  photo_->setObjectName("ImagePhoto");
  photo_->setFixedSize(240, 290);
  photo_->setPixmap(FramedPhoto(session_.photo));
  photo_->setCursor(Qt::PointingHandCursor);
  photo_->installEventFilter(this);
  // The photo spans rows 0..9 of the third column.
  grid->addWidget(photo_, 0, 2, 10, 1, Qt::AlignTop);
  auto* note = new QLabel(Text(Word::kInfoVisible), this);
  note->setWordWrap(true);
  note->setStyleSheet("color: #8b1a1a;");
  grid->addWidget(note, 14, 0, 1, 3);

  auto* refresh = Button(this, "ButtonRefreshPhoto", Word::kRefreshPhoto, SkinColour::DBlue);
  update_ = Button(this, "ButtonUpdateInfo", Word::kUpdateInfo, SkinColour::DGreen);
  update_->setEnabled(false);
  auto* close = Button(this, "ButtonClose", Word::kClose, SkinColour::DRed);
  connect(refresh, &QAbstractButton::clicked, this, &TFormContacts::RefreshPhoto);
  connect(update_, &QAbstractButton::clicked, this, &TFormContacts::UpdateInfo);
  connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
  grid->addWidget(refresh, 10, 2);
  grid->addWidget(update_, 15, 0, 1, 2);
  grid->addWidget(close, 15, 2);
  // The default chooser; SetPhotoChooser can replace it.
  chooser_ = [this] {
    return QFileDialog::getOpenFileName(this, Text(Word::kRefreshPhoto), {}, "JPEG (*.jpg *.jpeg)");
  };
}

bool TFormContacts::eventFilter(QObject* watched, QEvent* event) {
  if (watched == photo_ && event->type() == QEvent::MouseButtonRelease) {
    const QString file = chooser_();
    if (!file.isEmpty()) ChoosePhoto(file);
    // The release is consumed whether or not a file was picked.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool TFormContacts::ChoosePhoto(const QString& file) {
  const std::optional<QByteArray> bytes = ReadFile(file);
  // An unreadable or unacceptable file keeps the previous photo and file path.
  if (!bytes || !online::AcceptablePhoto(*bytes)) {
    Tell(this, "PhotoFormat", Text(Word::kPhotoFormat));
    return false;
  }
  // Only shown here; the photo is sent by RefreshPhoto.
  photoFile_ = file;
  photo_->setPixmap(FramedPhoto(*bytes));
  return true;
}

void TFormContacts::RefreshPhoto() {
  // The file is read again: it may have changed since it was chosen.
  const std::optional<QByteArray> bytes =
      photoFile_.isEmpty() ? std::nullopt : ReadFile(photoFile_);
  // Uploads only a readable, acceptable file; the notice appears only when the session refuses it.
  if (bytes && online::AcceptablePhoto(*bytes) && !session_.ReplacePhoto(*bytes)) {
    Tell(this, "PhotoUploadFailed", Text(Word::kPhotoUploadFailed));
  }
  // With no chosen file, or one that cannot be read, the own page is read again instead; a file
  // that reads but no longer passes is neither sent nor read again.
  if (!bytes) session_.ReadOwnPage();
  photo_->setPixmap(FramedPhoto(session_.photo));
}

void TFormContacts::UpdateInfo() {
  online::TInfo14 info;
  const std::array<std::string*, 14> texts = online::InfoFields(info);
  for (std::size_t i = 0; i < fields_.size(); ++i) *texts[i] = fields_[i]->text().toStdString();
  // The button stays enabled when the save fails.
  if (session_.SaveContacts(info)) update_->setEnabled(false);
  // Either way the fields are refilled from the session's info, so after a failed save they show
  // what the session holds.
  online::TInfo14 shown = session_.user.Info;
  const std::array<std::string*, 14> read = online::InfoFields(shown);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->setText(QString::fromStdString(*read[i]));
  }
}

}  // namespace klondar::table
