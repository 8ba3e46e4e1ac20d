#include "table/dialogs/end_game_window.h"

#include <QPainter>
#include <array>

#include "table/dialogs/aux_ok_button.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/medal_picture.h"
#include "table/look/cursors.h"
#include "table/look/fonts.h"
#include "table/look/frame_strip.h"
#include "table/look/gif_player.h"
#include "table/look/graphics_library.h"
#include "table/look/pictures.h"
#include "table/look/resource_library.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/scene/touch_effect.h"

namespace klondar::table {
namespace {

constexpr int kWidth = 560;
// The "Customizable" look: wider, the texts left of the animations, the strip of 48 x 48
// frames at (34, 49), and below the texts Image2 with the place, the award and the account.
constexpr QSize kCustomSize(625, 705);
constexpr QRect kCustomText(5, 100, 400, 340);
constexpr QRect kCustomImage2(0, 470, 625, 180);
constexpr QPoint kStripPlace(34, 49);
constexpr const char* kLanguageParts[] = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                          "Chi", "Ita", "Cze", "Jap", "Kor"};

struct DesignPlaces {
  int height;
  QRect header;         // Image0
  QRect headerPicture;  // on Image0
  int textTop;          // the text area, 450 x 570 at x 5
  int okTop;
  int animationTop;  // the result animation at x 455
  int clubTop;       // the club animation at x 335
};

DesignPlaces PlacesFor(int design) {
  switch (design) {
    case 1:
      return {690, {0, 5, kWidth, 50}, {0, 0, kWidth, 50}, 75, 655, 220, 480};
    case 3:
      return {760, {0, 5, kWidth, 120}, {85, 0, 380, 120}, 145, 725, 280, 550};
    default:
      return {705, {5, 5, 550, 64}, {0, 0, 550, 64}, 90, 670, 240, 495};
  }
}

QPixmap HeaderPicture(int design, const QRect& header, const QRect& picture) {
  QPixmap image(header.size());
  image.fill(Qt::transparent);
  QPainter p(&image);
  PaintHeader(p, design, picture, Text(Word::kCompletionOfGame).toUpper(), 36);
  return image;
}

}  // namespace

ResultAnimation ResultAnimationFor(int place) {
  switch (ClassOf(place)) {
    case CycleClass::kBest:
      return {"GEndBest", 25, 25};
    case CycleClass::kGood:
      return {"GEndGood", 24, 24};
    case CycleClass::kBad:
      break;
  }
  // A bad result repeats; standing still, a rated account's place outside the ten shows
  // the same picture as the places above the first.
  return {"GEndBads", -1, place == 0 ? 3 : 24};
}

QString ClubAnimationFor(CyclePlayer player) {
  switch (player) {
    case CyclePlayer::kRatedAccount:
      return "GClubB";
    case CyclePlayer::kDuel:
      return "GClubG";
    case CyclePlayer::kMember:
      break;
  }
  return "GClubF";
}

TFormEndGame::TFormEndGame(int place, int total, CyclePlayer player, int design, bool animate,
                           bool salute, QWidget* parent, int award)
    : QDialog(parent),
      texts_(TextsFor(place, total, player)),
      design_(ShownDesign(design)),
      award_(player == CyclePlayer::kRatedAccount ? award : 0),
      account_(player == CyclePlayer::kRatedAccount),
      scroll_(Picture("GSvitok")) {
  setObjectName("TFormEndGame");
  setWindowTitle(Text(Word::kCompletionOfGame));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  if (design == kCustomizableDesign) {
    graphics_ = std::make_unique<ResourceLibrary>(kGraphicsLibrary, GraphicsLibraryFolders());
    ground_ = QPixmap(GraphicsFile("GFormEndG.jpg"));
    // Without its ground the look cannot be shown: design 2 stands in.
    if (ground_.isNull()) graphics_.reset();
  }
  const bool custom = Customizable();
  const DesignPlaces places = PlacesFor(design_);
  setFixedSize(custom ? kCustomSize : QSize(kWidth, places.height));
  header_ = HeaderPicture(design_, places.header, places.headerPicture);
  if (texts_.medal) medal_ = MedalPicture(place);
  if (custom) {
    QPainter title(&ground_);
    title.drawPixmap(
        0, 0,
        QPixmap(GraphicsFile(QString("GFormEndG%1.png").arg(kLanguageParts[Language() % 10]))));
    if (texts_.medal) place_ = Picture(QString("GPlace%1").arg(place, 2, 10, QChar('0')));
    (new FrameStrip(QPixmap(GraphicsFile("GIcon48WT.png")), 48, this))->move(kStripPlace);
  }

  const ResultAnimation result = ResultAnimationFor(place);
  result_ = new GifPlayer("RxGIFAn1", this);
  // In the wider look the result stands inside the frame's right edge.
  result_->setGeometry(custom ? QRect(508, 260, 100, 200)
                              : QRect(455, places.animationTop, 100, 200));
  result_->SetAnimation(result.name);
  if (!animate) {
    result_->StandOn(result.stillFrame);
  } else if (result.stopFrame >= 0) {
    result_->PlayOnceStoppingAt(result.stopFrame);
  } else {
    result_->Play();
  }
  club_ = new GifPlayer("RxGIFAn2", this);
  club_->setGeometry(335, places.clubTop, 60, 75);
  club_->SetAnimation(ClubAnimationFor(player));
  if (custom) {
    // "GClubB" is the library's "GifB".
    club_->setGeometry(527, 42, 70, 70);
    club_->SetAnimationFile(GraphicsFile("Gif" + ClubAnimationFor(player).right(1) + ".gif"));
  }
  club_->Play();
  // The lines are painted: a screen reader reads them as the window's description.
  QStringList said;
  for (const EndGameLine& line : texts_.lines) {
    if (!line.text.trimmed().isEmpty()) said << line.text.trimmed();
  }
  if (award_ > 0) {
    said << Text(Word::kYouGet) + " " + QString::number(award_) + " " + Text(Word::kVels);
  }
  setAccessibleDescription(said.join(" "));
  auto* ok = AddOkButton(*this, custom ? QRect(width() / 2 - 70, height() - 44, 140, 32)
                                       : QRect(kWidth / 2 - 70, places.okTop, 140, 32));
  if (custom) ok->SetColorSB(SkinColour::DCards);
  connect(ok, &QPushButton::clicked, this, [this, salute] {
    if (salute) PlayTouchEffect(*this);
    result_->Clear();
    club_->Clear();
    accept();
  });
}

TFormEndGame::~TFormEndGame() {
  // The emblem reads from the library: it stops before the library is released.
  club_->Clear();
}

void TFormEndGame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (Customizable()) {
    PaintCustomizable(p);
    return;
  }
  p.fillRect(rect(), ButtonFace());
  const DesignPlaces places = PlacesFor(design_);
  p.drawPixmap(places.header.topLeft(), header_);
  const QRect area(5, places.textTop, 450, 570);
  p.drawPixmap(area, scroll_);
  // With the award block the lines and the medal move up to make room for it.
  const bool awardShown = award_ >= 1;
  const std::array<int, 5> y = awardShown ? std::array<int, 5>{80, 120, 160, 200, 240}
                                          : std::array<int, 5>{100, 175, 250, 325, 370};
  for (int i = 0; i < 4; ++i) {
    const EndGameLine& line = texts_.lines[static_cast<std::size_t>(i)];
    if (line.text.isEmpty()) continue;
    QFont font = SerifFont(line.size, true);
    FitToWidth(font, line.text, 400);
    p.setFont(font);
    p.setPen(line.colour);
    const int height = font.pixelSize() + 16;
    p.drawText(QRect(area.left() + 20, area.top() + y[static_cast<std::size_t>(i)] - height / 2,
                     410, height),
               Qt::AlignCenter, line.text);
  }
  if (!medal_.isNull()) p.drawPixmap(area.left() + 173, area.top() + y[4], medal_);
  // The account's sign in the scroll's top corner, clear of the centred lines.
  if (account_) {
    p.drawPixmap(QRect(area.left() + 396, area.top() + 36, 32, 32), Picture("Account48"));
  }
  if (!awardShown) return;
  const QString got =
      Text(Word::kYouGet) + " " + QString::number(award_) + " " + Text(Word::kVels) + "!!!";
  p.setFont(SerifFont(20, true));
  p.setPen(Qt::red);
  p.drawText(QRect(area.left() + 20, area.top() + 360 - 18, 410, 36), Qt::AlignCenter, got);
  p.drawPixmap(area.left() + 80, area.top() + 405, Picture("GVels128"));
  p.drawPixmap(area.left() + 161, area.top() + 380, Picture("GVelsT128"));
  p.setFont(SerifFont(44, true));
  DrawShadowedText(p, QRect(area.left() + 161, area.top() + 410 - 30, 128, 60),
                   QString::number(award_), QColor(255, 220, 0));
}

}  // namespace klondar::table

namespace klondar::table {

void TFormEndGame::PaintCustomizable(QPainter& p) {
  p.drawPixmap(0, 0, ground_);
  const bool awardShown = award_ >= 1;
  const std::array<int, 4> y =
      awardShown ? std::array<int, 4>{40, 105, 170, 235} : std::array<int, 4>{50, 125, 200, 275};
  const bool bad = texts_.cls == CycleClass::kBad;
  for (int i = 0; i < 4; ++i) {
    const EndGameLine& line = texts_.lines[static_cast<std::size_t>(i)];
    if (line.text.isEmpty()) continue;
    // All yellow but the third line, green for a good result and red for a bad one; the
    // fourth line of a good result and the second and fourth of a bad one smaller.
    const int size = (i == 3 && !bad) ? 20 : ((i == 1 || i == 3) && bad ? 18 : line.size);
    QFont font = SerifFont(size, true);
    FitToWidth(font, line.text, kCustomText.width() - 10);
    p.setFont(font);
    p.setPen(i != 2 ? QColor(Qt::yellow) : bad ? QColor(Qt::red) : QColor(0, 200, 0));
    const int height = font.pixelSize() + 16;
    p.drawText(
        QRect(kCustomText.left(), kCustomText.top() + y[static_cast<std::size_t>(i)] - height / 2,
              kCustomText.width(), height),
        Qt::AlignCenter, line.text);
  }
  const QPoint image2 = kCustomImage2.topLeft();
  if (!place_.isNull()) p.drawPixmap(image2 + QPoint(248, 27), place_);
  if (account_) p.drawPixmap(QRect(image2 + QPoint(328, 15), QSize(32, 32)), Picture("Account48"));
  if (!awardShown) return;
  const QString got =
      Text(Word::kYouGet) + " " + QString::number(award_) + " " + Text(Word::kVels) + "!!!";
  p.setFont(SerifFont(20, true));
  p.setPen(QColor(0, 200, 0));
  p.drawText(QRect(kCustomText.left(), kCustomText.top() + 300 - 18, kCustomText.width(), 36),
             Qt::AlignCenter, got);
  p.drawPixmap(image2 + QPoint(80, 45), Picture("GVels128"));
  p.drawPixmap(image2 + QPoint(430, 20), Picture("GVelsT128"));
  p.setFont(SerifFont(44, true));
  DrawShadowedText(p, QRect(image2.x() + 430, image2.y() + 50 - 30, 128, 60),
                   QString::number(award_), QColor(255, 220, 0));
}

}  // namespace klondar::table
