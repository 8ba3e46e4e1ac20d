/*
 * Builds the Welcome dialog as a one-column grid, which the owner can reshape afterwards.
 * ForMember fixes the name and checks the typed password against a stored one. ForDuel adds a role
 * box and a second column with the address, port and address-list fields. Enter in any field and
 * the Ok button both run TryAccept, which runs the welcome_check checks first, then the duel
 * module's set-up check, and accepts only when both pass. The address and port fields push back
 * text the duel module rejects; the last accepted values are kept in storedAddress_ and
 * storedPort_, which Duel returns.
 */
#include "table/dialogs/welcome_dialog.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "duel/duel_setup.h"
#include "table/dialogs/aux_ok_button.h"
#include "table/dialogs/duel_help.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/welcome_check.h"
#include "table/look/cursors.h"
#include "table/look/fonts.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {

namespace {

// The name is shown to the peer in a narrow bubble.
constexpr int kDuelNameLength = 9;
// Limits of the duel's address and port fields; five characters hold any port number up to 65535.
constexpr int kAddressLength = 20;
constexpr int kPortLength = 5;
// Dialog width before ForDuel, and after it adds the second column.
constexpr int kWidth = 320;
constexpr int kDuelWidth = 680;

// Grid rows: the name and password fields, the duel's role, a filler, the notice line and
// the buttons; the duel's address fields stand in a second column beside the first rows.
constexpr int kRoleRow = 6;
constexpr int kFillerRow = 7;
constexpr int kNoticeRow = 8;
constexpr int kButtonRow = 9;

}  // namespace

TFormWelcome::TFormWelcome(const QString& lastName, QWidget* parent) : QDialog(parent) {
  setObjectName("TFormWelcome");
  setWindowTitle(Text(Word::kWelcome));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  setStyleSheet(
      "QDialog { background: #1e4c36; } QLabel, QRadioButton { color: #fff0c8; }"
      "QLineEdit { background: #fbf7ea; color: #1b1b1b; border: 1px solid #c9b27a;"
      " border-radius: 4px; padding: 3px; lineedit-password-character: 35; }"
      "QLineEdit:disabled { background: #9fb2a6; }"
      "QLineEdit:read-only { background: #e4dfcf; }"
      "QGroupBox { color: #fff0c8; border: 1px solid #c9b27a; border-radius: 4px;"
      " margin-top: 10px; padding: 6px 6px 2px 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
      "QRadioButton::indicator { width: 14px; height: 14px; border-radius: 8px;"
      " border: 1px solid #c9b27a; background: #fbf7ea; }"
      "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5,"
      " radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 #1e4c36, stop: 0.5 #1e4c36,"
      " stop: 0.6 #fbf7ea, stop: 1 #fbf7ea); }");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(18, 16, 18, 14);
  grid->setVerticalSpacing(6);
  // The notice and the buttons span the duel's column, empty until it is filled.
  grid->setHorizontalSpacing(0);
  // Each field is named by the label over it, for a screen reader too.
  const auto label = [this](Word word, QWidget* field) {
    auto* l = new QLabel(Text(word), this);
    l->setFont(TableFont(15));
    l->setBuddy(field);
    return l;
  };
  // Each field sends Enter to TryAccept, so the form can be submitted from any field; only the
  // password fields echo hidden.
  const auto field = [this](const char* objectName, int maxLength, bool hidden) {
    auto* e = new QLineEdit(this);
    e->setObjectName(objectName);
    e->setMaxLength(maxLength);
    e->setFont(TableFont(15, false));
    if (hidden) e->setEchoMode(QLineEdit::Password);
    UseEditCursor(e);
    connect(e, &QLineEdit::returnPressed, this, &TFormWelcome::TryAccept);
    return e;
  };
  name_ = field("NameEdit", kNameLength, false);
  password_ = field("PasswordEdit", kPasswordLength, true);
  confirmation_ = field("ConfirmationEdit", kPasswordLength, true);
  // A remembered name that is blank or longer than 20 characters is replaced, not cut: a
  // 25-character name shows as the kMrX word.
  const QString shownName = lastName.trimmed();
  name_->setText(shownName.isEmpty() || shownName.size() > kNameLength ? Text(Word::kMrX)
                                                                       : shownName);
  // Selected so that the first keystroke replaces the suggested name.
  name_->selectAll();

  grid->addWidget(label(Word::kEnterYourName, name_), 0, 0);
  grid->addWidget(name_, 1, 0);
  grid->addWidget(label(Word::kEnterYourPassword, password_), 2, 0);
  grid->addWidget(password_, 3, 0);
  grid->addWidget(label(Word::kOnceAgainForCheck, confirmation_), 4, 0);
  grid->addWidget(confirmation_, 5, 0);
  // The filler row takes all spare height, which keeps the notice and the buttons at the bottom.
  grid->setRowStretch(kFillerRow, 1);
  notice_ = new QLabel(this);
  notice_->setObjectName("NoticeLabel");
  notice_->setFont(TableFont(14));
  notice_->setStyleSheet("color: #ffb0a0;");
  notice_->setMinimumHeight(22);
  // Spans both columns, so once ForDuel fills column 1 a message can run under it as well.
  grid->addWidget(notice_, kNoticeRow, 0, 1, 2);

  const auto [buttons, ok, cancel] = MakeOkCancelRow(*this, "OkButton", "CancelButton");
  grid->addLayout(buttons, kButtonRow, 0, 1, 2);
  connect(ok, &QPushButton::clicked, this, &TFormWelcome::TryAccept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setFixedWidth(kWidth);
  name_->setFocus();
}

QString TFormWelcome::PlayerName() const { return name_->text().trimmed(); }

QString TFormWelcome::Password() const { return password_->text(); }

// The name is cut to 20 characters and trimmed, so a name stored padded to its fixed width shows
// without the padding. The confirmation is cleared and disabled because CheckMember does not read
// it.
void TFormWelcome::ForMember(const QString& name, const QString& storedPassword) {
  member_ = true;
  storedPassword_ = storedPassword;
  // Restores the 20-character limit that an earlier ForDuel may have cut to 9; a ForDuel called
  // later leaves a member's name alone.
  name_->setMaxLength(kNameLength);
  name_->setText(name.left(kNameLength).trimmed());
  name_->setEnabled(false);
  confirmation_->clear();
  confirmation_->setEnabled(false);
  password_->clear();
  password_->setFocus();
}

void TFormWelcome::ForDuel(const DuelFields& initial, const std::filesystem::path& programFolder) {
  // A second call would add the role box and column again; the flag makes it do nothing.
  if (duel_) return;
  duel_ = true;
  storedAddress_ = initial.address;
  storedPort_ = initial.port;
  programFolder_ = programFolder;
  if (!member_) {
    // A new player's name longer than 9 characters becomes the kMrX word before the limit applies;
    // for example, a 12-character name is replaced, not cut to its first 9 characters.
    if (name_->text().size() > kDuelNameLength) name_->setText(Text(Word::kMrX));
    name_->setMaxLength(kDuelNameLength);
    name_->selectAll();
  }

  // The constructor made the grid the dialog's layout, so the cast holds.
  auto* grid = static_cast<QGridLayout*>(layout());
  auto* roles = new QGroupBox(Text(Word::kServerClient), this);
  roles->setObjectName("RoleGroup");
  roles->setFont(TableFont(14));
  auto* roleLines = new QVBoxLayout(roles);
  roleLines->setSpacing(2);
  server_ = new QRadioButton(Text(Word::kServerCreatesGame), roles);
  server_->setObjectName("ServerRadio");
  client_ = new QRadioButton(Text(Word::kClientJoinsGame), roles);
  client_->setObjectName("ClientRadio");
  for (auto* radio : {server_, client_}) {
    radio->setFont(TableFont(14, false));
    roleLines->addWidget(radio);
  }
  grid->addWidget(roles, kRoleRow, 0);

  // Each field is named by the label over it, for a screen reader too.
  const auto label = [this](Word word, QWidget* field) {
    auto* l = new QLabel(Text(word), this);
    l->setFont(TableFont(15));
    l->setBuddy(field);
    return l;
  };
  const auto field = [this](const char* objectName, int maxLength) {
    auto* e = new QLineEdit(this);
    e->setObjectName(objectName);
    e->setMaxLength(maxLength);
    e->setFont(TableFont(15, false));
    UseEditCursor(e);
    connect(e, &QLineEdit::returnPressed, this, &TFormWelcome::TryAccept);
    return e;
  };
  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  address_ = field("AddressEdit", kAddressLength);
  port_ = field("PortEdit", kPortLength);
  port_->setFixedWidth(90);
  column->addWidget(label(Word::kEnterServerIp, address_));
  column->addWidget(address_);
  column->addWidget(label(Word::kEnterServerPort, port_));
  column->addWidget(port_);

  auto* addressButtons = new QHBoxLayout;
  auto* receive = new TVelCardsButton(this);
  receive->setObjectName("AddressesButton");
  receive->setText(Text(Word::kGetIpAddresses));
  receive->SetColorSB(SkinColour::DBlue);
  receive->SetFontPixels(14);
  receive->setFixedHeight(30);
  receive->setAutoDefault(false);
  auto* help = new TVelCardsButton(this);
  help->setObjectName("DuelHelpButton");
  help->setText("?");
  help->setAccessibleName(Text(Word::kHelp));
  help->SetColorSB(SkinColour::DYellow);
  help->setFixedSize(36, 30);
  help->setAutoDefault(false);
  addressButtons->addWidget(receive, 1);
  addressButtons->addWidget(help);
  column->addSpacing(4);
  column->addLayout(addressButtons);

  auto* shown = new QGridLayout;
  shown->setSpacing(4);
  // Three fields to a row: field i goes to row i / 3 and column i % 3, so the fifth field (i = 4)
  // sits at row 1, column 1.
  for (int i = 0; i < kAddressFields; ++i) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString("AddressField%1").arg(i + 1));
    e->setReadOnly(true);
    // Click focus keeps these read-only fields out of the Tab order but still lets the text be
    // selected.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setFont(TableFont(12, false));
    shown->addWidget(e, i / 3, i % 3);
    addresses_[static_cast<std::size_t>(i)] = e;
  }
  column->addLayout(shown);
  column->addStretch();

  // Spans rows 0 to kFillerRow, beside the name, password, role and filler rows but not the notice
  // or button rows.
  grid->addLayout(column, 0, 1, kFillerRow + 1, 1);
  grid->setHorizontalSpacing(24);
  setFixedWidth(kDuelWidth);
  // Tab runs down the fields before it reaches the buttons made earlier.
  QWidget* order[] = {confirmation_, server_, client_, address_,
                      port_,         receive, help,    findChild<QPushButton*>("OkButton")};
  // Each call links one pair of neighbours. Ok is found by the object name given to
  // MakeOkCancelRow.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  (initial.side >= 2 ? client_ : server_)->setChecked(true);
  // Called directly before the toggled signal is connected, so the address field gets its starting
  // text and state. The text is set before AddressChanged is connected, so the settings' value is
  // not checked here.
  RoleChosen();
  // Likewise set before PortChanged is connected, so the stored port is shown unchecked.
  port_->setText(storedPort_);
  connect(server_, &QRadioButton::toggled, this, &TFormWelcome::RoleChosen);
  connect(address_, &QLineEdit::textChanged, this, &TFormWelcome::AddressChanged);
  connect(port_, &QLineEdit::textChanged, this, &TFormWelcome::PortChanged);
  connect(receive, &QPushButton::clicked, this, &TFormWelcome::FillAddresses);
  connect(help, &QPushButton::clicked, this, &TFormWelcome::OpenDuelHelp);
}

DuelFields TFormWelcome::Duel() const {
  // Before ForDuel, client_ is null, so the side is 1 and both strings are empty.
  return {client_ != nullptr && client_->isChecked() ? 2 : 1, storedAddress_, storedPort_};
}

void TFormWelcome::SetOutsideAddressSource(std::function<QString()> source) {
  outsideAddress_ = std::move(source);
}

void TFormWelcome::SetPageOpener(std::function<void(const QUrl&)> open) {
  openPage_ = std::move(open);
}

void TFormWelcome::RoleChosen() {
  const bool client = client_->isChecked();
  // Switching to server empties the field, but AddressChanged stores only a client's non-empty
  // text. Switching back therefore brings back the last client address.
  address_->setText(client ? storedAddress_ : QString());
  address_->setEnabled(client);
}

void TFormWelcome::AddressChanged(const QString& text) {
  notice_->clear();
  // Putting text back emits textChanged again, so this slot runs once more with the restored text.
  if (!duel::IsAddressFieldText(text.toStdString())) {
    // The stored address came from the settings file: put it back only if it is one the
    // field would keep, else the change would be refused again and again.
    address_->setText(duel::IsAddressFieldText(storedAddress_.toStdString()) ? storedAddress_
                                                                             : QString());
    return;
  }
  // Only a client's non-empty entry is remembered, so emptying the field never loses the stored
  // address.
  if (client_->isChecked() && !text.isEmpty()) storedAddress_ = text;
}

void TFormWelcome::PortChanged(const QString& text) {
  notice_->clear();
  if (!duel::IsPortFieldText(text.toStdString())) {
    // As with the address, the field goes back to the last accepted port, or is emptied if that
    // port would not pass the check either.
    port_->setText(duel::IsPortFieldText(storedPort_.toStdString()) ? storedPort_ : QString());
    return;
  }
  // Unlike the address, any text that passes is stored, whatever the role, since both roles use
  // the port.
  storedPort_ = text;
}

void TFormWelcome::FillAddresses() {
  const QStringList shown =
      ShownAddresses(OwnIpv4Addresses(), outsideAddress_ ? outsideAddress_() : QString());
  for (int i = 0; i < kAddressFields; ++i) {
    QLineEdit* field = addresses_[static_cast<std::size_t>(i)];
    // Fields past the end of the list are cleared, so a longer earlier list leaves nothing behind.
    field->setText(i < shown.size() ? shown[i] : QString());
    field->setToolTip(field->text() == kLoopAddress ? Text(Word::kLoop) : QString());
    // Shows the start of an address that is too long for its narrow field.
    field->setCursorPosition(0);
  }
}

void TFormWelcome::OpenDuelHelp() {
  const QString name = DuelHelpPageName(Language());
  const QString page = WriteShippedHelpPage(programFolder_, name);
  // An empty path means the page could not be written; the message names the page file.
  if (page.isEmpty()) {
    Tell(this, "HelpMissing", Text(Word::kCantFindTheFile) + " " + name);
    return;
  }
  const QUrl url = QUrl::fromLocalFile(page);
  if (openPage_) {
    openPage_(url);
  } else {
    QDesktopServices::openUrl(url);
  }
}

void TFormWelcome::TryAccept() {
  // A member is checked by CheckMember, which ignores the confirmation field.
  const auto refusal =
      member_ ? CheckMember(name_->text(), password_->text(), storedPassword_)
              : CheckNewPlayer(name_->text(), password_->text(), confirmation_->text());
  if (refusal) {
    notice_->setText(Text(refusal->message));
    QLineEdit* focus = refusal->field == WelcomeField::kName       ? name_
                       : refusal->field == WelcomeField::kPassword ? password_
                                                                   : confirmation_;
    focus->setFocus();
    // Selecting the refused entry lets the user simply type over it.
    focus->selectAll();
    return;
  }
  // The duel check runs only after the name and password pass, so only one message shows at a
  // time.
  if (duel_ && RefuseDuelFields()) return;
  accept();
}

bool TFormWelcome::RefuseDuelFields() {
  const auto side = client_->isChecked() ? duel::Side::kClient : duel::Side::kServer;
  const duel::SetupRefusal refusal =
      duel::CheckDuelSetup(side, address_->text().toStdString(), port_->text().toStdString());
  if (refusal == duel::SetupRefusal::kNone) return false;
  const bool address = refusal == duel::SetupRefusal::kIncorrectAddress;
  notice_->setText(Text(address ? Word::kIncorrectIp : Word::kIncorrectPort));
  QLineEdit* focus = address ? address_ : port_;
  focus->setFocus();
  focus->selectAll();
  return true;
}

}  // namespace klondar::table
