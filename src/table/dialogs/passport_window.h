// The "Passport": the nick, country, city and sex under which a player without an account
// sends results to the World Top Ten. It edits the passport of the settings in place and
// cannot be closed while the nick or the city is invalid.
#pragma once

#include <QDialog>
#include <QValidator>

#include "online/account_fields.h"
#include "storage/settings.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace klondar::table {

class TVelCardsButton;

// Refuses a text holding a character the passport does not take, so that neither a key nor
// a paste brings one in.
class PassportCharacters : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

class TFormPassport : public QDialog {
  Q_OBJECT

 public:
  TFormPassport(storage::Settings& settings, int design, QWidget* parent);

  online::FieldCheck NickCheck() const { return nickCheck_; }
  online::FieldCheck CityCheck() const { return cityCheck_; }

  // Refused while the nick or the city is red: "Ok", Escape and the close box all end here.
  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Both fields checked again; the lamp of the field that changed shows its check, and the
  // text is kept only while both may stand.
  void FieldChanged(QLineEdit* changed);
  void ShowLamp(QLabel* lamp, online::FieldCheck check);
  void FillCountries(int continent, int index);

  storage::Settings& settings_;
  int design_;
  online::FieldCheck nickCheck_ = online::FieldCheck::kInvalid;
  online::FieldCheck cityCheck_ = online::FieldCheck::kInvalid;
  QLineEdit* EditNick = nullptr;
  QLineEdit* EditCity = nullptr;
  QLabel* LampNick = nullptr;
  QLabel* LampCity = nullptr;
  QComboBox* ComboContinent = nullptr;
  QComboBox* ComboCountry = nullptr;
  QComboBox* ComboSex = nullptr;
  TVelCardsButton* ButtonOk = nullptr;
};

}  // namespace klondar::table
