// After a cycle of games against the computer: the cycle's total offered to the World Top
// Ten under the passport. "Send" writes it to the Windows players' table and shows the place
// reached; "Passport" edits the passport; "Close" leaves.
#pragma once

#include <QDialog>
#include <cstdint>

#include "online/club_service.h"
#include "storage/settings.h"

class QLabel;

namespace klondar::table {

class TVelCardsButton;

class TFormTopTenSend : public QDialog {
  Q_OBJECT

 public:
  TFormTopTenSend(online::ClubService& club, storage::Settings& settings, std::int32_t total,
                  int design, QWidget* parent);

  // Opens the Passport first while the passport nick is still "Incognito"; then the dialog.
  int exec() override;

  QString Place() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Send();
  void EditPassport();
  bool OpenPassport();

  online::ClubService& club_;
  storage::Settings& settings_;
  std::int32_t total_;
  int design_;
  bool sent_ = false;
  QLabel* place_ = nullptr;
  TVelCardsButton* ButtonSend = nullptr;
};

}  // namespace klondar::table
