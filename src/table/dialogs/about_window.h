// TFormAbout, "About": the program's name and version, its licence, and where every picture,
// sound, font and card deck it shows comes from, with their licences.
#pragma once

#include <QDialog>
#include <QString>

namespace klondar::table {

class TFormAbout : public QDialog {
  Q_OBJECT

 public:
  TFormAbout(const QString& versionText, int design, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int design_;
};

// The lines of the window below the title: the licence, then one line per source.
QStringList AboutLines();

}  // namespace klondar::table
