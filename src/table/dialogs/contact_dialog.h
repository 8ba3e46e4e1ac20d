// The member's contact details and photo: fourteen texts with their limits, "Update info"
// once one changed, and a photo that must be a JPEG of exactly 200 x 250 pixels, chosen by
// a click on the frame and sent with "Refresh photo".
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "online/online_session.h"

class QLabel;
class QLineEdit;

namespace klondar::table {

class TVelCardsButton;

class TFormContacts : public QDialog {
  Q_OBJECT

 public:
  TFormContacts(online::OnlineSession& session, QWidget* parent);

  // Where a click on the photo frame finds the picture file; a file dialog by default.
  void SetPhotoChooser(std::function<QString()> chooser) { chooser_ = std::move(chooser); }
  // The chosen file: taken when it holds a photo as the club keeps them, else refused with
  // the notice and nothing changes. True when taken.
  bool ChoosePhoto(const QString& file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateInfo();
  void RefreshPhoto();

  online::OnlineSession& session_;
  std::array<QLineEdit*, 14> fields_{};
  QLabel* photo_ = nullptr;
  TVelCardsButton* update_ = nullptr;
  QString photoFile_;
  std::function<QString()> chooser_;
};

}  // namespace klondar::table
