/*
 * Builds the modal About window, 640 pixels wide: a title line with the version, the licence and
 * source lines from AboutLines, and an Ok button that accepts. Every widget is placed below the
 * header, whose height depends on the design. paintEvent draws the background, the header word
 * "INFO" and the scroll picture behind the labels.
 */
#include "table/dialogs/about_window.h"

#include <QLabel>
#include <QPainter>

#include "table/dialogs/aux_ok_button.h"
#include "table/dialogs/aux_window_look.h"
#include "table/look/cursors.h"
#include "table/look/fonts.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

constexpr int kWidth = 640;

}  // namespace

QStringList AboutLines() {
  return {
      "GNU General Public License, version 3 or later",
      "",
      "Card faces: the \"Standard\" SVG deck of kdegames-card-data-kf5, GPL-2.0-or-later",
      "Text font of the table: Comic Neue, SIL Open Font License 1.1",
      "Other fonts: DejaVu (free licence), Noto Sans CJK (SIL Open Font License 1.1)",
      "Spoken card names: synthesised at build time by espeak-ng with its voices, "
      "GPL-3.0-or-later",
      "Menu song: our own, played by FluidSynth with the FluidR3 GM sound font (MIT licence)",
      "Every other picture, animation and sound: made at build time by this program's own "
      "sources, under its licence",
  };
}

TFormAbout::TFormAbout(const QString& versionText, int design, QWidget* parent)
    : QDialog(parent), design_(ShownDesign(design)) {
  setObjectName("TFormAbout");
  setWindowTitle(Text(Word::kAbout));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  const int top = HeaderHeight(design_);
  // The height is the header plus 300. With design 2 the header is 64, so the window is 640 x 364,
  // and BottomOkPlace puts Ok at (260, 320), its bottom 12 pixels above the edge.
  setFixedSize(kWidth, top + 300);

  auto* title = new QLabel(Text(Word::kTitleLine) + "   " + versionText, this);
  title->setObjectName("TitleLabel");
  title->setFont(SerifFont(22, true));
  // The transparent background lets the scroll picture painted in paintEvent show through the
  // label.
  title->setStyleSheet("color: #8b0000; background: transparent;");
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(0, top + 24, kWidth, 32);

  auto* lines = new QLabel(AboutLines().join('\n'), this);
  lines->setObjectName("SourcesLabel");
  lines->setFont(SerifFont(13, false));
  lines->setStyleSheet("color: #102060; background: transparent;");
  lines->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lines->setWordWrap(true);
  // The text box runs from top + 66 to top + 236 and ends above the Ok button.
  lines->setGeometry(20, top + 66, kWidth - 40, 170);

  auto* ok = AddOkButton(*this, BottomOkPlace(kWidth, height()));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The scroll is drawn from top + 4 down to 52 pixels above the bottom, behind both labels.
  PaintScrollPage(p, design_, size(), "INFO", 40);
}

}  // namespace klondar::table
