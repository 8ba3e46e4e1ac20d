// The account dialog: "My account" (the fields with their lamps, the continent and country,
// sex, "Play global rating", "Hide password", creating, signing in and out, the login file
// kept or deleted), "My results", "Top 10 best rated players", "About me" and "President".
// It shows what the session holds and runs the session's operations on the player's
// buttons.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

#include "online/online_session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableWidget;

namespace klondar::table {

class TVelCardsButton;

class TFormAccount : public QDialog {
  Q_OBJECT

 public:
  // ratingOffered: opened to start a game, so "Play global rating" may be ticked.
  TFormAccount(online::OnlineSession& session, std::filesystem::path sharedFolder,
               bool ratingOffered, int design, QWidget* parent);

  // The picture of the account's state: "StarR0", "StarY0", "StarG0".
  static QString StarPictureName(online::AccountState state);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // "My account" (account_page.cpp).
  QWidget* MakeAccountPage();
  void CheckFields();
  void ShowAccountFields();
  void CreateAccount();
  void LoginOrSignOut();
  void SaveLogin();
  void DeleteLogin();
  online::TVelUser FieldsTyped() const;
  // The other pages (account_pages.cpp).
  QWidget* MakeResultsPage();
  QWidget* MakeTopTenPage();
  QWidget* MakeAboutPage();
  QWidget* MakePresidentPage();
  void ShowResults();
  void ShowTopTen();
  void ShowAboutMe();
  void ShowPresident();
  // Every page and the star, after the account changed.
  void ShowAll();

  online::OnlineSession& session_;
  std::filesystem::path sharedFolder_;
  bool ratingOffered_;
  int design_;
  QTabWidget* pages_ = nullptr;

  QLineEdit* nick_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* city_ = nullptr;
  QLineEdit* email_ = nullptr;
  std::array<QLabel*, 4> lamps_{};
  QComboBox* continent_ = nullptr;
  QComboBox* country_ = nullptr;
  QComboBox* sex_ = nullptr;
  QLabel* registration_ = nullptr;
  QLabel* members_ = nullptr;
  QCheckBox* rated_ = nullptr;
  QCheckBox* hidePassword_ = nullptr;
  TVelCardsButton* create_ = nullptr;
  TVelCardsButton* login_ = nullptr;

  QLabel* results_ = nullptr;
  QTableWidget* topTen_ = nullptr;
  QLabel* ownPhoto_ = nullptr;
  QLabel* ownContacts_ = nullptr;
  QLabel* presidentPhoto_ = nullptr;
  QLabel* presidentName_ = nullptr;
  QListWidget* presidentContacts_ = nullptr;
};

// The photo in its frame "GAcFrame" at (20, 20), or the empty frame.
QPixmap FramedPhoto(const std::optional<QByteArray>& jpeg);

}  // namespace klondar::table
