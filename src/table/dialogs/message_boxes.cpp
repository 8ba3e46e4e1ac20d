/*
 * Builds modal message boxes with the program's caption, buttons in the current language and
 * object names that tests use to find them.
 */
#include "table/dialogs/message_boxes.h"

#include <QPushButton>

#include "table/look/words.h"

namespace klondar::table {

bool AskYesNo(QWidget* parent, const QString& objectName, const QString& question,
              bool yesByDefault) {
  QMessageBox box(QMessageBox::Question, Text(Word::kWindowCaption), question,
                  QMessageBox::NoButton, parent);
  box.setObjectName(objectName);
  QPushButton* yes = box.addButton(Text(Word::kYes), QMessageBox::YesRole);
  yes->setObjectName("YesButton");
  QPushButton* no = box.addButton(Text(Word::kNo), QMessageBox::NoRole);
  no->setObjectName("NoButton");
  box.setDefaultButton(yesByDefault ? yes : no);
  box.exec();
  // Any answer other than the Yes button, closing the box included, returns false.
  return box.clickedButton() == yes;
}

void Tell(QWidget* parent, const QString& objectName, const QString& message,
          QMessageBox::Icon icon) {
  QMessageBox box(icon, Text(Word::kWindowCaption), message, QMessageBox::Ok, parent);
  box.setObjectName(objectName);
  // This blocks until the box is closed.
  box.exec();
}

}  // namespace klondar::table
