/*
 * Builds the passport dialog over the settings and edits them in place. The nick and city fields
 * share one character validator, and each has a lamp showing its check. The combo boxes write the
 * region and sex into the settings as soon as the user picks an entry. Every edit checks both
 * fields again, enables Ok only while neither is invalid, and stores the edited text only then, so
 * the settings keep the last text that passed. done() refuses to close while either check is
 * invalid.
 */
#include "table/dialogs/passport_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "online/countries.h"
#include "table/dialogs/aux_ok_button.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/country_lists.h"
#include "table/look/cursors.h"
#include "table/look/fonts.h"
#include "table/look/pictures.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

constexpr int kWidth = 380;

// QString::left returns the whole text when it is shorter than length, so short entries pass
// unchanged.
QString Cut(const QString& text, int length) { return text.left(length); }

}  // namespace

// Each character is judged on its own by the online field rule, and one refused character rejects
// the whole input, so the key or paste that brought it in is dropped; an empty input is
// Acceptable.
QValidator::State PassportCharacters::validate(QString& input, int&) const {
  for (const QChar c : input) {
    if (!online::AllowedFieldCharacter(QString(c).toStdString())) return Invalid;
  }
  return Acceptable;
}

TFormPassport::TFormPassport(storage::Settings& settings, int design, QWidget* parent)
    : QDialog(parent), settings_(settings), design_(ShownDesign(design)) {
  setObjectName("TFormPassport");
  setWindowTitle(Text(Word::kPassport));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  // Row n sits at top + n * 44 below the design's header, and the fixed height leaves 290 pixels
  // under top for the five rows and the Ok button.
  const int top = HeaderHeight(design_) + 16;
  setFixedSize(kWidth, top + 290);

  const QFont labelFont = SerifFont(15, true);
  const auto caption = [&](Word word, int row) {
    auto* label = new QLabel(Text(word) + ":", this);
    label->setFont(labelFont);
    label->setStyleSheet("color: #8b0000; background: transparent;");
    label->setGeometry(20, top + row * 44, 90, 28);
    return label;
  };
  // Row 2 has no caption: it holds the country combo under the continent one at row 1.
  caption(Word::kNick, 0);
  caption(Word::kCountry, 1);
  caption(Word::kCity, 3);
  caption(Word::kSex, 4);

  const QFont fieldFont = SerifFont(14, false);
  // One validator, owned by the dialog, serves both fields.
  auto* characters = new PassportCharacters(this);
  const auto field = [&](const char* name, const std::string& text, int row) {
    auto* edit = new QLineEdit(QString::fromStdString(text), this);
    edit->setObjectName(name);
    edit->setFont(fieldFont);
    edit->setValidator(characters);
    edit->setGeometry(115, top + row * 44, 200, 28);
    return edit;
  };
  EditNick = field("EditNick", settings_.passportNick, 0);
  EditCity = field("EditCity", settings_.city, 3);
  const auto lamp = [&](const char* name, int row) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    // The 24-pixel lamp sits 2 pixels down so that it is centred on the 28-pixel row, just right
    // of the field that ends at x 315.
    label->setGeometry(325, top + row * 44 + 2, 24, 24);
    return label;
  };
  LampNick = lamp("LampNick", 0);
  LampCity = lamp("LampCity", 3);

  ComboContinent = new QComboBox(this);
  ComboContinent->setObjectName("ComboContinent");
  ComboContinent->setFont(fieldFont);
  ComboContinent->setGeometry(115, top + 44, 200, 28);
  FillContinents(*ComboContinent);
  ComboCountry = new QComboBox(this);
  ComboCountry->setObjectName("ComboCountry");
  ComboCountry->setFont(fieldFont);
  // The country combo is wider than the others because row 2 has no lamp to leave room for.
  ComboCountry->setGeometry(115, top + 88, 234, 28);
  ComboSex = new QComboBox(this);
  ComboSex->setObjectName("ComboSex");
  ComboSex->setFont(fieldFont);
  ComboSex->setGeometry(115, top + 176, 200, 28);
  ComboSex->addItem(Text(Word::kMale));
  ComboSex->addItem(Text(Word::kFemale));
  // Any stored sex other than 'W' shows as male.
  ComboSex->setCurrentIndex(settings_.sex == 'W' ? 1 : 0);

  // A region the tables do not hold shows the first continent's "Unknown".
  const online::CountryPlace place =
      online::ReadCountryPlace(settings_.region).value_or(online::CountryPlace{1, 0});
  // Continents are counted from 1 in the place but combo rows from 0: continent 1 is row 0.
  ComboContinent->setCurrentIndex(place.continent - 1);
  FillCountries(place.continent, place.index);

  // The button is placed from height(), so this must come after setFixedSize.
  ButtonOk = AddOkButton(*this, BottomOkPlace(kWidth, height()));
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

  // Both fields are checked once here so that the lamps and Ok match the stored text before any
  // edit; the checks start as invalid, so without this done() would refuse to close.
  const QString nick = EditNick->text(), city = EditCity->text();
  nickCheck_ = online::CheckPassportField(online::FieldKind::kNick, nick.toStdString());
  cityCheck_ = online::CheckPassportField(online::FieldKind::kCity, city.toStdString());
  ShowLamp(LampNick, nickCheck_);
  ShowLamp(LampCity, cityCheck_);
  ButtonOk->setEnabled(nickCheck_ != online::FieldCheck::kInvalid &&
                       cityCheck_ != online::FieldCheck::kInvalid);

  // textEdited fires only on the user's edits, not on text set by code.
  connect(EditNick, &QLineEdit::textEdited, this, [this] { FieldChanged(EditNick); });
  connect(EditCity, &QLineEdit::textEdited, this, [this] { FieldChanged(EditCity); });
  // A new continent stores country 0 and refills the list with row 0 chosen, so the settings and
  // the combo agree.
  connect(ComboContinent, &QComboBox::activated, this, [this](int row) {
    settings_.region = online::WriteCountryPlace({row + 1, 0});
    FillCountries(row + 1, 0);
  });
  connect(ComboCountry, &QComboBox::activated, this, [this](int row) {
    // The country row is paired with the continent combo's current row plus one.
    settings_.region = online::WriteCountryPlace({ComboContinent->currentIndex() + 1, row});
  });
  connect(ComboSex, &QComboBox::activated, this,
          [this](int row) { settings_.sex = row == 1 ? 'W' : 'M'; });
}

// The call is qualified with table:: so that it reaches the free function that fills the combo,
// not this member.
void TFormPassport::FillCountries(int continent, int index) {
  // No flag pictures come with the game: the entries are names only.
  table::FillCountries(*ComboCountry, continent);
  ComboCountry->setCurrentIndex(index);
}

// Both checks are redone because Ok depends on both, though only the changed field's lamp is
// updated.
void TFormPassport::FieldChanged(QLineEdit* changed) {
  const QString nick = EditNick->text(), city = EditCity->text();
  nickCheck_ = online::CheckPassportField(online::FieldKind::kNick, nick.toStdString());
  cityCheck_ = online::CheckPassportField(online::FieldKind::kCity, city.toStdString());
  ShowLamp(changed == EditNick ? LampNick : LampCity,
           changed == EditNick ? nickCheck_ : cityCheck_);
  const bool bothStand =
      nickCheck_ != online::FieldCheck::kInvalid && cityCheck_ != online::FieldCheck::kInvalid;
  ButtonOk->setEnabled(bothStand);
  // While either field is invalid nothing is stored, so the settings keep the last text that
  // passed.
  if (!bothStand) return;
  if (changed == EditNick) {
    // The nick is stored cut to 12 characters and the city to 15, while the field keeps the longer
    // text: a 14-letter nick is saved as its first 12.
    settings_.passportNick = Cut(nick, 12).toStdString();
  } else {
    settings_.city = Cut(city, 15).toStdString();
  }
}

void TFormPassport::ShowLamp(QLabel* lamp, online::FieldCheck check) {
  // The check's integer value is kept as the lamp's "check" property and also given to
  // LampPictureName to choose the picture.
  lamp->setProperty("check", static_cast<int>(check));
  lamp->setPixmap(Picture(LampPictureName(static_cast<int>(check))));
}

void TFormPassport::done(int result) {
  // The nick is tested first, so with both fields invalid the focus goes to the nick; returning
  // without QDialog::done keeps the window open.
  if (nickCheck_ == online::FieldCheck::kInvalid) {
    EditNick->setFocus();
    return;
  }
  if (cityCheck_ == online::FieldCheck::kInvalid) {
    EditCity->setFocus();
    return;
  }
  QDialog::done(result);
}

void TFormPassport::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ButtonFace());
  PaintHeader(p, design_, width(), Text(Word::kPassport), 30);
}

}  // namespace klondar::table
