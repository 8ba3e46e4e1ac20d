// The "Welcome!" dialog of a new player: name, password and its confirmation. Enter in
// any field acts as "Ok", Escape as "Cancel"; a refused entry shows its message in the
// notice line and puts the focus on the field concerned. For a duel it also asks the role
// (server or client), the server's address and the port.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>

#include "table/dialogs/ip_addresses.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QUrl;

namespace klondar::table {

class TVelCardsButton;

// The duel fields as the settings keep them.
struct DuelFields {
  int side = 1;  // 1 server, 2 client
  QString address = "127.0.0.1";
  QString port = "25666";
};

class TFormWelcome : public QDialog {
  Q_OBJECT

 public:
  // The name field starts with the name given the last time, or "Mr.X".
  TFormWelcome(const QString& lastName, QWidget* parent);
  // The name as typed, trimmed (padded to its stored width only where it is stored).
  QString PlayerName() const;
  QString Password() const;
  // Turns the dialog into a club member's: the name shown and fixed, the confirmation off,
  // the password to be typed checked against the stored one.
  void ForMember(const QString& name, const QString& storedPassword);

  // Adds the duel fields, filled from the settings: the role (a side of 2 or more is the
  // client), the address and the port. The help page is written under programFolder.
  void ForDuel(const DuelFields& initial, const std::filesystem::path& programFolder);
  // The role chosen, and the last acceptable address and port typed; the address field
  // itself holds the address when the role is client, since "Ok" checks it.
  DuelFields Duel() const;
  // Where the address the internet sees comes from; without one, its field stays empty.
  void SetOutsideAddressSource(std::function<QString()> source);
  // How the help page is shown; the system's browser unless set.
  void SetPageOpener(std::function<void(const QUrl&)> open);

 private:
  void TryAccept();
  // The refusal of the duel fields, shown as the name checks show theirs; false if none.
  bool RefuseDuelFields();
  void AddressChanged(const QString& text);
  void PortChanged(const QString& text);
  void RoleChosen();
  void FillAddresses();
  void OpenDuelHelp();

  QLineEdit* name_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* confirmation_ = nullptr;
  QLabel* notice_ = nullptr;
  bool member_ = false;
  QString storedPassword_;

  bool duel_ = false;
  QRadioButton* server_ = nullptr;
  QRadioButton* client_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLineEdit* port_ = nullptr;
  std::array<QLineEdit*, kAddressFields> addresses_{};
  QString storedAddress_;
  QString storedPort_;
  std::filesystem::path programFolder_;
  std::function<QString()> outsideAddress_;
  std::function<void(const QUrl&)> openPage_;
};

}  // namespace klondar::table
