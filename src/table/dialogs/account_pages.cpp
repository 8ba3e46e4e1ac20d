// The account dialog's pages that show what the club keeps: "My results", "Top 10 best rated
// players", "About me" and "President".
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "online/rated_game.h"
#include "table/dialogs/account_window.h"
#include "table/dialogs/contact_dialog.h"
#include "table/dialogs/country_lists.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

// Two decimals, for example 1234.5 becomes "1234.50".
QString Rating(double rating) { return QString::number(rating, 'f', 2); }

// Builds one table row, with the caption and the value HTML-escaped and the value right-aligned in
// bold.
QString Row(Word word, const QString& value) {
  return "<tr><td>" + Text(word).toHtmlEscaped() + "</td><td align=right><b>" +
         value.toHtmlEscaped() + "</b></td></tr>";
}

// A value the club did not send is shown as "-".
QString Known(const std::optional<std::int32_t>& value) {
  return value ? QString::number(*value) : QString("-");
}

// The contact texts that are filled, each with its caption.
std::vector<std::pair<Word, QString>> ContactLines(const online::TInfo14& info) {
  // kCaptions must follow the order in which InfoFields yields the fields.
  static constexpr std::array<Word, 14> kCaptions = {
      Word::kYourName,      Word::kYourLastName, Word::kBriefInfo,    Word::kYourPhone,
      Word::kYourEmail,     Word::kYourWebSite,  Word::kYourSkype,    Word::kYourOk,
      Word::kYourVk,        Word::kYourTelegram, Word::kYourFacebook, Word::kYourTwitter,
      Word::kYourInstagram, Word::kYourYouTube};
  online::TInfo14 copy = info;
  std::vector<std::pair<Word, QString>> lines;
  std::size_t at = 0;
  // The counter advances for empty fields too, so the captions stay aligned: if the third text is
  // empty, the fourth still gets kYourPhone.
  for (const std::string* text : online::InfoFields(copy)) {
    if (!text->empty()) lines.emplace_back(kCaptions[at], QString::fromStdString(*text));
    ++at;
  }
  return lines;
}

// 240 x 290 is the frame that FramedPhoto fills: 20 + 200 + 20 pixels wide and 20 + 250 + 20 high.
QLabel* PhotoLabel(QWidget* page, const char* name) {
  auto* photo = new QLabel(page);
  photo->setObjectName(name);
  photo->setFixedSize(240, 290);
  return photo;
}

}  // namespace

QWidget* TFormAccount::MakeResultsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* title = new QLabel(Text(Word::kInformationAboutYourGames), page);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet("font-weight: bold; color: #8b1a1a;");
  results_ = new QLabel(page);
  results_->setObjectName("LabelResults");
  results_->setTextFormat(Qt::RichText);
  layout->addWidget(title);
  layout->addWidget(results_);
  layout->addStretch();
  return page;
}

// Signed out shows the not-logged-in text. Signed in but with no results shows "No Connect".
void TFormAccount::ShowResults() {
  if (!session_.SignedIn() || !session_.results) {
    results_->setText(session_.SignedIn() ? "No Connect" : Text(Word::kNotLoggedIn));
    return;
  }
  const online::AccountResults& r = *session_.results;
  results_->setText("<table width=100% cellspacing=8>" + Row(Word::kRating, Rating(r.game.Rating)) +
                    Row(Word::kPlace, Known(r.place)) +
                    Row(Word::kPlayedGames, QString::number(r.game.Kon)) +
                    Row(Word::kMyBestScore, QString::number(r.game.Best)) +
                    Row(Word::kPlayedCycles, QString::number(r.game.Sessions)) +
                    Row(Word::kCurrentDeal, QString::number(r.game.KonL + 1) + " / " +
                                                QString::number(online::kCycleGames)) +
                    Row(Word::kCurrentScore, QString::number(r.game.Score)) +
                    Row(Word::kVels, Known(r.vels)) + "</table>");
}

QWidget* TFormAccount::MakeTopTenPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  topTen_ = new QTableWidget(10, 4, page);
  topTen_->setObjectName("GridTopTen");
  topTen_->setHorizontalHeaderLabels(
      {Text(Word::kNick), Text(Word::kCity), Text(Word::kCountry), Text(Word::kRating)});
  topTen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  topTen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  topTen_->setSelectionMode(QAbstractItemView::NoSelection);
  layout->addWidget(topTen_);
  return page;
}

// Always writes all ten rows. With no list, or with empty entries, the rows are blank. The rating
// cell is left empty for an entry without a nick, so an empty slot does not show "0.00". setItem
// replaces the row's previous items.
void TFormAccount::ShowTopTen() {
  for (int row = 0; row < 10; ++row) {
    const online::TVelTop10 entry = session_.ratingTopTen
                                        ? (*session_.ratingTopTen)[static_cast<std::size_t>(row)]
                                        : online::TVelTop10{};
    const bool filled = !entry.Nick.empty();
    const QStringList cells = {
        QString::fromStdString(entry.Nick), QString::fromStdString(entry.City),
        CountryDisplayName(entry.Country), filled ? Rating(entry.Rating) : QString()};
    for (int column = 0; column < 4; ++column) {
      topTen_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
  }
}

QWidget* TFormAccount::MakeAboutPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  ownPhoto_ = PhotoLabel(page, "ImageOwnPhoto");
  ownContacts_ = new QLabel(page);
  ownContacts_->setObjectName("LabelOwnContacts");
  ownContacts_->setTextFormat(Qt::RichText);
  ownContacts_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  ownContacts_->setWordWrap(true);
  auto* refresh = new TVelCardsButton(page);
  refresh->setObjectName("ButtonRefresh");
  refresh->setText(Text(Word::kRefresh));
  refresh->SetColorSB(SkinColour::DBlue);
  refresh->setMinimumSize(150, 30);
  auto* edit = new TVelCardsButton(page);
  edit->setObjectName("ButtonEditContacts");
  edit->setText(Text(Word::kUpdateInfo));
  edit->SetColorSB(SkinColour::DGreen);
  edit->setMinimumSize(150, 30);
  // Does nothing when signed out. Otherwise it reads the player's page from the club again and
  // redraws it.
  connect(refresh, &QAbstractButton::clicked, this, [this] {
    if (!session_.SignedIn()) return;
    session_.ReadOwnPage();
    ShowAboutMe();
  });
  // The contacts dialog runs modally over this one. Afterwards the page is redrawn from whatever
  // the session then holds.
  connect(edit, &QAbstractButton::clicked, this, [this] {
    if (!session_.SignedIn()) return;
    TFormContacts contacts(session_, this);
    contacts.exec();
    ShowAboutMe();
  });
  grid->addWidget(ownPhoto_, 0, 0, 1, 2, Qt::AlignTop);
  grid->addWidget(ownContacts_, 0, 2);
  grid->addWidget(refresh, 1, 0);
  grid->addWidget(edit, 1, 1);
  grid->setColumnStretch(2, 1);
  return page;
}

// The photo is drawn only while signed in; otherwise the empty frame is shown. The nick and each
// filled contact line are HTML-escaped, because the label renders rich text.
void TFormAccount::ShowAboutMe() {
  const bool signedIn = session_.SignedIn();
  ownPhoto_->setPixmap(FramedPhoto(signedIn ? session_.photo : std::nullopt));
  QString text;
  if (signedIn) {
    text = "<b>" + QString::fromStdString(session_.user.Nick).toHtmlEscaped() + "</b><br>";
    for (const auto& [caption, value] : ContactLines(session_.user.Info)) {
      text += Text(caption).toHtmlEscaped() + ": " + value.toHtmlEscaped() + "<br>";
    }
  } else {
    text = Text(Word::kNotLoggedIn).toHtmlEscaped();
  }
  ownContacts_->setText(text);
}

QWidget* TFormAccount::MakePresidentPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* title = new QLabel(Text(Word::kPresidentOfTheOrder), page);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet("font-weight: bold; color: #8b1a1a;");
  presidentPhoto_ = PhotoLabel(page, "ImagePresident");
  presidentName_ = new QLabel(page);
  presidentName_->setObjectName("LabelPresident");
  presidentContacts_ = new QListWidget(page);
  presidentContacts_->setObjectName("ListPresidentContacts");
  // Copies the bare value stored under UserRole, not the item's "caption: value" text.
  connect(presidentContacts_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    QApplication::clipboard()->setText(item->data(Qt::UserRole).toString());
    Tell(this, "CopiedToClipboard", Text(Word::kCopiedToClipboard), QMessageBox::Information);
  });
  grid->addWidget(title, 0, 0, 1, 2);
  grid->addWidget(presidentPhoto_, 1, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(presidentName_, 1, 1);
  grid->addWidget(presidentContacts_, 2, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

// The list is cleared first, so repeated calls do not pile up entries. Without president data the
// page shows the empty frame and a status text. Without contact info the list stays empty while
// the name and photo are shown.
void TFormAccount::ShowPresident() {
  presidentContacts_->clear();
  if (!session_.president) {
    presidentPhoto_->setPixmap(FramedPhoto(std::nullopt));
    presidentName_->setText(session_.SignedIn() ? "No Connect" : Text(Word::kNotLoggedIn));
    return;
  }
  const online::President& president = *session_.president;
  presidentPhoto_->setPixmap(FramedPhoto(president.photo));
  presidentName_->setText("<b>" + QString::fromStdString(president.entry.Nick).toHtmlEscaped() +
                          "</b><br>" +
                          QString::fromStdString(president.entry.City).toHtmlEscaped() + ", " +
                          CountryDisplayName(president.entry.Country).toHtmlEscaped() + "<br>" +
                          Text(Word::kRating) + ": " + Rating(president.entry.Rating));
  if (!president.info) return;
  for (const auto& [caption, value] : ContactLines(*president.info)) {
    auto* item = new QListWidgetItem(Text(caption) + ": " + value, presidentContacts_);
    item->setData(Qt::UserRole, value);
  }
}

}  // namespace klondar::table
