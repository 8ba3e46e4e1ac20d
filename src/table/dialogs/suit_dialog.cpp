/*
 * Builds the modal trump dialog: a prompt, one skin button per suit 1..4 and a Pass button, each
 * of which stores its choice in choice_ and accepts. Keys 1..4, 0 and Backspace press those
 * buttons. H shows the advice of the SetHint callback in a label kept hidden until then. Because
 * reject() is empty and closeEvent refuses every close before acceptance, only a button ends the
 * dialog.
 */
#include "table/dialogs/suit_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "table/look/card_names.h"
#include "table/look/cursors.h"
#include "table/look/fonts.h"
#include "table/look/graphics_library.h"
#include "table/look/pictures.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {

TFormMastKlo::TFormMastKlo(char unavailableSuit, QWidget* parent) : QDialog(parent) {
  setObjectName("TFormMastKlo");
  setWindowTitle(Text(Word::kChoiceTrump));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setStyleSheet("QDialog { background: #1e4c36; } QLabel { color: #fff0c8; }");
  ground_ = GraphicsPicture("GFormMastKlo.jpg");
  auto* grid = new QGridLayout(this);
  // Without the library picture the dialog keeps the stylesheet's plain green background and the
  // layout's default margins.
  if (!ground_.isNull()) {
    static const char* const kLanguageParts[] = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                                 "Chi", "Ita", "Cze", "Jap", "Kor"};
    const QPixmap title =
        GraphicsPicture(QString("GFormMast%1.png").arg(kLanguageParts[Language() % 10]));
    // The title is painted into ground_ once here, and paintEvent then only stretches ground_ over
    // the window.
    QPainter p(&ground_);
    p.drawPixmap(0, 0, title);
    p.end();
    // The prompt stands under the title.
    grid->setContentsMargins(12, 100, 12, 12);
    setMinimumSize(ground_.size());
  }
  auto* prompt = new QLabel(Text(Word::kSelectTrump), this);
  prompt->setFont(TableFont(18));
  prompt->setAlignment(Qt::AlignCenter);
  grid->addWidget(prompt, 0, 0, 1, 4);
  // Index 0 is unused so that the loop, suits_ and the keys 1..4 all count suits from 1; suits_[0]
  // stays null.
  static const char* const kSymbols[] = {"", "CHERB", "BUBIB", "KRESB", "PIKIB"};
  for (int suit = 1; suit <= 4; ++suit) {
    auto* button = new TVelCardsButton(this);
    button->setObjectName(QString("SuitButton%1").arg(suit));
    button->SetColorSB(SkinColour::DCards);
    button->SetHeightSB(SkinHeight::D60);
    button->setIcon(QIcon(Picture(kSymbols[suit])));
    button->setIconSize(QSize(36, 36));
    button->setAccessibleName(SuitName(kSuits[suit]));
    button->setFixedSize(72, 60);
    button->setAutoDefault(false);
    // The unavailable suit is shown but cannot be clicked, and keyPressEvent checks isEnabled
    // before pressing, so neither the mouse nor the keys can choose it.
    button->setEnabled(kSuits[suit] != unavailableSuit);
    const char suitChar = kSuits[suit];
    connect(button, &QPushButton::clicked, this, [this, suitChar] {
      choice_ = suitChar;
      accept();
    });
    suits_[suit] = button;
    grid->addWidget(button, 1, suit - 1);
  }
  pass_ = new TVelCardsButton(this);
  pass_->setObjectName("PassButton");
  pass_->setText(Text(Word::kPass));
  pass_->SetColorSB(SkinColour::DGreen);
  pass_->setFixedHeight(34);
  pass_->setAutoDefault(false);
  pass_->SetFontPixels(16);
  connect(pass_, &QPushButton::clicked, this, [this] {
    choice_ = kNoSuit;
    accept();
  });
  grid->addWidget(pass_, 2, 0, 1, 4);
  hint_ = new QLabel(this);
  hint_->setObjectName("HintLabel");
  hint_->setFont(TableFont(16));
  hint_->setAlignment(Qt::AlignCenter);
  hint_->hide();
  grid->addWidget(hint_, 3, 0, 1, 4);
}

void TFormMastKlo::keyReleaseEvent(QKeyEvent* event) {
  // Acting on release and skipping auto-repeats asks the advice once for each press of H; every
  // other key goes to QDialog.
  if (event->key() != Qt::Key_H || event->isAutoRepeat() || !advise_) {
    QDialog::keyReleaseEvent(event);
    return;
  }
  static const char16_t kSymbols[] = {u'?', u'\u2665', u'\u2666', u'\u2663', u'\u2660'};
  const char suit = advise_();
  // Example: advice that returns a value IsSuit rejects makes the label read the Hint word, a
  // colon and the Pass word.
  hint_->setText(Text(Word::kHint) + ": " +
                 (IsSuit(suit) ? QString(QChar(kSymbols[SuitIndex(suit)])) : Text(Word::kPass)));
  hint_->show();
}

void TFormMastKlo::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_1 && key <= Qt::Key_4) {
    // Key 3 minus Key_0 gives index 3, the third suit button; a disabled button swallows the key
    // without any effect.
    TVelCardsButton* suit = suits_[static_cast<std::size_t>(key - Qt::Key_0)];
    if (suit->isEnabled()) suit->click();
    return;
  }
  if (key == Qt::Key_0 || key == Qt::Key_Backspace) {
    pass_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TFormMastKlo::paintEvent(QPaintEvent* event) {
  if (ground_.isNull()) {
    QDialog::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.drawPixmap(rect(), ground_);
}

QString TFormMastKlo::HintText() const { return hint_->isVisible() ? hint_->text() : QString(); }

void TFormMastKlo::closeEvent(QCloseEvent* event) {
  // Together with the empty reject(), this lets the window close only after accept() from a suit
  // or Pass button.
  if (result() != QDialog::Accepted) event->ignore();
}

}  // namespace klondar::table
