// The program's message boxes, captioned with the window's caption and answered with buttons
// in the current language; each carries an object name by which tests find it.
#pragma once

#include <QMessageBox>
#include <QString>

namespace klondar::table {

// "Yes" and "No"; true for "Yes".
bool AskYesNo(QWidget* parent, const QString& objectName, const QString& question,
              bool yesByDefault);
// A message with "Ok".
void Tell(QWidget* parent, const QString& objectName, const QString& message,
          QMessageBox::Icon icon = QMessageBox::Warning);

}  // namespace klondar::table
