// "My account": the four fields with their lamps, the country, the sex, the two check boxes
// and the buttons that create, sign in and out, and keep or delete the login file.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "online/account_fields.h"
#include "online/countries.h"
#include "storage/login_file.h"
#include "table/dialogs/account_window.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/country_lists.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/pictures.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

using online::FieldCheck;
using online::FieldKind;

// The length limit caps what the player can type, so the account checks never see longer text.
QLineEdit* Field(QWidget* page, const char* name, int limit) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(name);
  edit->setMaxLength(limit);
  return edit;
}

// Auto-default is off, so a focused page button does not become the one that Enter presses.
TVelCardsButton* PageButton(QWidget* page, const char* name, Word word, SkinColour colour) {
  auto* button = new TVelCardsButton(page);
  button->setObjectName(name);
  button->setText(Text(word));
  button->SetColorSB(colour);
  button->setMinimumSize(180, 30);
  button->setAutoDefault(false);
  return button;
}

// Converts the field's text to UTF-8, the form the online checks and the session take.
std::string Typed(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

// Rows: 0 title, 1 to 4 the fields with their lamps, 5 country, 6 sex, 7 registration and member
// count, 8 the check boxes, 9 and 10 the buttons, and 11 a stretch. ShowAccountFields and
// CheckFields read these widgets, so they may run only after this method returns.
QWidget* TFormAccount::MakeAccountPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* title = new QLabel(Text(Word::kYourAccountInformation), page);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet("font-weight: bold; color: #8b1a1a;");
  grid->addWidget(title, 0, 0, 1, 4);

  nick_ = Field(page, "EditNick", 12);
  password_ = Field(page, "EditPassword", 12);
  city_ = Field(page, "EditCity", 15);
  email_ = Field(page, "EditEMail", 30);
  const std::array<std::pair<Word, QLineEdit*>, 4> fields = {{{Word::kNick, nick_},
                                                              {Word::kPassword, password_},
                                                              {Word::kCity, city_},
                                                              {Word::kEmail, email_}}};
  // Field i and lamp i share one row (i + 1) and keep the same order as the four checks in
  // CheckFields, which colours lamps_ by index.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid->addWidget(new QLabel(Text(fields[i].first) + ":", page), row, 0);
    grid->addWidget(fields[i].second, row, 1, 1, 2);
    lamps_[i] = new QLabel(page);
    lamps_[i]->setObjectName(QString("Lamp%1").arg(i + 1));
    lamps_[i]->setFixedSize(24, 24);
    grid->addWidget(lamps_[i], row, 3);
    // CheckFields also reads create_ and login_, which are made further down, so no field text may
    // be set before then.
    connect(fields[i].second, &QLineEdit::textChanged, this, &TFormAccount::CheckFields);
  }

  continent_ = new QComboBox(page);
  continent_->setObjectName("ComboContinent");
  FillContinents(*continent_);
  country_ = new QComboBox(page);
  country_->setObjectName("ComboCountry");
  // Continent 1 matches the continent box's first entry, index 0.
  FillCountries(*country_, 1);
  connect(continent_, &QComboBox::currentIndexChanged, this,
          [this](int index) { FillCountries(*country_, index + 1); });
  grid->addWidget(new QLabel(Text(Word::kCountry) + ":", page), 5, 0);
  grid->addWidget(continent_, 5, 1);
  grid->addWidget(country_, 5, 2);

  sex_ = new QComboBox(page);
  sex_->setObjectName("ComboSex");
  sex_->addItems({Text(Word::kMale), Text(Word::kFemale)});
  grid->addWidget(new QLabel(Text(Word::kSex) + ":", page), 6, 0);
  grid->addWidget(sex_, 6, 1);

  registration_ = new QLabel(page);
  registration_->setObjectName("LabelRegistration");
  grid->addWidget(new QLabel(Text(Word::kRegistration) + ":", page), 7, 0);
  grid->addWidget(registration_, 7, 1);
  members_ = new QLabel(page);
  members_->setObjectName("LabelMembers");
  grid->addWidget(members_, 7, 2);

  rated_ = new QCheckBox(Text(Word::kPlayGlobalRating), page);
  rated_->setObjectName("CheckBoxRating");
  // When a rating game is not offered, the box is both disabled and unticked, and CreateAccount
  // and LoginOrSignOut then ask for an unrated account.
  rated_->setEnabled(ratingOffered_);
  rated_->setChecked(ratingOffered_);
  // Ticking changes the account state only while signed in. update() repaints the window so the
  // header star follows the new state.
  connect(rated_, &QCheckBox::toggled, this, [this](bool on) {
    if (!session_.SignedIn()) return;
    session_.accountState = on ? online::AccountState::kRated : online::AccountState::kSignedIn;
    update();
  });
  hidePassword_ = new QCheckBox(Text(Word::kHidePassword), page);
  hidePassword_->setObjectName("CheckBoxHide");
  hidePassword_->setChecked(true);
  // The password starts hidden, matching the ticked box; toggling the box switches the echo mode.
  password_->setEchoMode(QLineEdit::Password);
  connect(hidePassword_, &QCheckBox::toggled, this, [this](bool hide) {
    password_->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
  });
  grid->addWidget(rated_, 8, 1);
  grid->addWidget(hidePassword_, 8, 2);

  create_ = PageButton(page, "ButtonCreate", Word::kCreateAccount, SkinColour::DGreen);
  login_ = PageButton(page, "ButtonLogin", Word::kLoginToAccount, SkinColour::DBlue);
  TVelCardsButton* save = PageButton(page, "ButtonSave", Word::kSave, SkinColour::DGreen);
  TVelCardsButton* remove = PageButton(page, "ButtonDelete", Word::kDelete, SkinColour::DRed);
  connect(create_, &QAbstractButton::clicked, this, &TFormAccount::CreateAccount);
  connect(login_, &QAbstractButton::clicked, this, &TFormAccount::LoginOrSignOut);
  connect(save, &QAbstractButton::clicked, this, &TFormAccount::SaveLogin);
  connect(remove, &QAbstractButton::clicked, this, &TFormAccount::DeleteLogin);
  grid->addWidget(create_, 9, 1);
  grid->addWidget(login_, 9, 2);
  grid->addWidget(save, 10, 1);
  grid->addWidget(remove, 10, 2);
  // The stretch row takes the spare height, so the rows above stay packed at the top.
  grid->setRowStretch(11, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  return page;
}

// Runs on every keystroke and from ShowAll. Each lamp takes the picture for its field's check.
// Create needs the player signed out, nick and city not kInvalid, and password and email kValid.
// The login button stays enabled while signed in so that it can sign out. Otherwise it needs a
// nick that is not kInvalid and a valid password.
void TFormAccount::CheckFields() {
  const std::array<FieldCheck, 4> checks = {
      online::CheckAccountField(FieldKind::kNick, Typed(nick_)),
      online::CheckAccountField(FieldKind::kPassword, Typed(password_)),
      online::CheckAccountField(FieldKind::kCity, Typed(city_)),
      online::CheckAccountField(FieldKind::kEmail, Typed(email_))};
  for (std::size_t i = 0; i < checks.size(); ++i) {
    lamps_[i]->setPixmap(Picture(LampPictureName(static_cast<int>(checks[i]))));
    // The check result is also kept as the widget property "check".
    lamps_[i]->setProperty("check", static_cast<int>(checks[i]));
  }
  const bool signedIn = session_.SignedIn();
  registration_->setText(signedIn ? QString::fromStdString(session_.user.DateR) : QString());
  // With no member count known, the label is emptied rather than left showing an older value.
  members_->setText(session_.memberCount
                        ? Text(Word::kClubMembers) + QString::number(*session_.memberCount)
                        : QString());
  const auto atLeastYellow = [](FieldCheck c) { return c != FieldCheck::kInvalid; };
  create_->setEnabled(!signedIn && atLeastYellow(checks[0]) && atLeastYellow(checks[2]) &&
                      checks[1] == FieldCheck::kValid && checks[3] == FieldCheck::kValid);
  login_->setEnabled(signedIn || (atLeastYellow(checks[0]) && checks[1] == FieldCheck::kValid));
  login_->setText(Text(signedIn ? Word::kSignOut : Word::kLoginToAccount));
  // While signed in the four fields cannot be edited, so they keep showing the account that is
  // signed in.
  for (QLineEdit* field : {nick_, password_, city_, email_}) field->setReadOnly(signedIn);
}

// Copies the session's user into the widgets. When signed out, only nick, password and country are
// filled, and city, email, sex and the rating box keep whatever they held.
void TFormAccount::ShowAccountFields() {
  const online::TVelUser& user = session_.user;
  nick_->setText(QString::fromStdString(user.Nick));
  password_->setText(QString::fromStdString(user.Pw));
  // The account's place, or the record's default "1-001" for a new account.
  const online::CountryPlace place =
      online::ReadCountryPlace(user.Country2).value_or(online::CountryPlace{});
  // Setting the continent runs the continent box's handler only when the index changes. The
  // explicit FillCountries below refills the country list in either case, before the country index
  // is chosen from it.
  continent_->setCurrentIndex(place.continent - 1);
  FillCountries(*country_, place.continent);
  country_->setCurrentIndex(place.index);
  if (!session_.SignedIn()) return;
  city_->setText(QString::fromStdString(user.City));
  email_->setText(QString::fromStdString(user.EMail));
  // Only 'M' selects the first entry; any other value selects the second.
  sex_->setCurrentIndex(user.Sex == 'M' ? 0 : 1);
  rated_->setChecked(session_.accountState == online::AccountState::kRated);
}

// Starts from the session's user, so values that this page does not edit pass through unchanged.
online::TVelUser TFormAccount::FieldsTyped() const {
  online::TVelUser fields = session_.user;
  fields.Nick = Typed(nick_);
  fields.Pw = Typed(password_);
  fields.City = Typed(city_);
  fields.EMail = Typed(email_);
  const online::CountryPlace place{continent_->currentIndex() + 1,
                                   std::max(0, country_->currentIndex())};
  fields.Country2 = online::WriteCountryPlace(place);
  // Country2 holds the continent and position written by WriteCountryPlace, and Country1 holds the
  // wire value of the same list entry.
  fields.Country1 =
      online::ContinentCountries(place.continent)[static_cast<std::size_t>(place.index)].wire;
  fields.Sex = sex_->currentIndex() == 0 ? 'M' : 'W';
  return fields;
}

// The account is asked for as rated only when the box is both enabled and ticked. ShowAll runs
// after every result, so the lamps, buttons and pages follow the new session state.
void TFormAccount::CreateAccount() {
  const bool rated = rated_->isEnabled() && rated_->isChecked();
  switch (session_.CreateAccount(FieldsTyped(), rated, QDate::currentDate())) {
    case online::CreateResult::kCreated:
      Tell(this, "AccountCreated", Text(Word::kAccountCreated), QMessageBox::Information);
      break;
    case online::CreateResult::kNickTaken:
      Tell(this, "NickTaken", Text(Word::kNickTaken));
      break;
    case online::CreateResult::kFailed:
      Tell(this, "AccountNotCreated", Text(Word::kCouldNotCreateAccount));
      break;
  }
  ShowAll();
}

// A failed sign-in shows a message and returns without ShowAll, so the page keeps what the player
// typed. A successful one loads the account into the fields first, and then refreshes everything.
void TFormAccount::LoginOrSignOut() {
  if (session_.SignedIn()) {
    session_.SignOut();
    ShowAll();
    return;
  }
  const bool rated = rated_->isEnabled() && rated_->isChecked();
  if (!session_.SignIn(Typed(nick_), Typed(password_), rated)) {
    Tell(this, "LoginFailed", Text(Word::kLoginFailed));
    return;
  }
  ShowAccountFields();
  ShowAll();
}

void TFormAccount::SaveLogin() {
  // Stores the nick and password as typed in the fields, which need not be the account that is
  // signed in.
  const storage::Login login{Typed(nick_), Typed(password_)};
  if (!storage::SaveLogin(sharedFolder_, login).ok) {
    Tell(this, "LoginNotSaved", Text(Word::kDiskWriteError));
  }
}

void TFormAccount::DeleteLogin() {
  if (!storage::DeleteLogin(sharedFolder_)) {
    Tell(this, "LoginNotDeleted", Text(Word::kDiskWriteError));
  }
}

}  // namespace klondar::table
