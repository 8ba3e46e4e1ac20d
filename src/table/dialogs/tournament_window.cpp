/*
 * Runs the lobby of the online tournament. One row per table holds two seat buttons, a panel on a
 * scroll holds the player's own record, and Refresh, Top 10 and Close sit underneath. State read
 * from the club service (the server state, the relay address and its base port) and the seat held
 * in held_ drive every caption and enabling. Taking a seat opens the relay through the
 * TournamentRelay callbacks, and giving it up or losing the server leaves it. Two timers repeat
 * the refresh and poll the relay for errors until GameStarts accepts or a reject goes through,
 * which is refused while a seat is held.
 */
#include "table/dialogs/tournament_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/cursors.h"
#include "table/look/font_roles.h"
#include "table/look/fonts.h"
#include "table/look/pictures.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

constexpr int kWidth = 760;
constexpr int kRowHeight = 34;
constexpr int kSeatWidth = 190;
constexpr int kPanelLeft = 540;
// 760 - 540 - 12 leaves 208 pixels for the own-record panel on the right.
constexpr int kPanelWidth = kWidth - kPanelLeft - 12;
// The own record's captions and values keep clear of the scroll's rolled edges.
constexpr int kPanelMargin = 20;
constexpr int kOwnRowPitch = 46;
constexpr int kButtonWidth = 150;
// The order of these captions must match the values array that ShowOwnTourRecord builds.
constexpr std::array<Word, 6> kOwnRows = {Word::kNick,   Word::kYourScore, Word::kYourPlace,
                                          Word::kRating, Word::kGame,      Word::kCity};

// The rules every tournament game is played by, as the hint of every table says them.
QString RulesHint() {
  const QString yes = Text(Word::kYes);
  return Text(Word::kYouWantToDial) + ": 301; " + Text(Word::kBellaFirstHandOnly) + ": " + yes +
         "; " + Text(Word::kMustOvertrump) + ": " + yes + "; " + Text(Word::kChangeTrumpSeven) +
         ": " + yes + "; " + Text(Word::kPutCardOnFreza) + ": " + yes + "; " +
         Text(Word::kToMoveOnQueue) + ": " + yes;
}

// The painter's font made smaller, when need be, until the text fits the width: a long nick
// with its score, or a caption of a wordy language, is never cut.
void FitFont(QPainter& p, const QString& text, int width) {
  QFont font = p.font();
  // Each pass takes off one pixel. The font never goes below 9 pixels, even if the text still does
  // not fit at that size.
  while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  p.setFont(font);
}

// A seat of a table. A seat another player holds cannot be clicked, yet its caption names
// who waits there: it stays dark on the faded face instead of fading with it.
class SeatButton : public TVelCardsButton {
 public:
  using TVelCardsButton::TVelCardsButton;
  void SetOccupied(bool occupied) {
    occupied_ = occupied;
    update();
  }

 protected:
  void PaintCaption(QPainter& p, const QRect& area, const QColor& shadow,
                    const QColor& ink) override {
    // The caption is fitted to the area less a margin on each side before either way of painting
    // it.
    FitFont(p, text(), area.width() - 2 * kCaptionMargin);
    // Enabled seats and empty disabled ones keep the skin's usual caption; only a disabled seat
    // someone holds gets the drawing below.
    if (isEnabled() || !occupied_) {
      TVelCardsButton::PaintCaption(p, area, shadow, ink);
      return;
    }
    // A light shadow one pixel down and to the right, then the dark ink over it.
    p.setPen(QColor(255, 255, 255, 150));
    p.drawText(area.translated(1, 1), Qt::AlignCenter, text());
    p.setPen(QColor(0x1d, 0x2f, 0x6b));
    p.drawText(area, Qt::AlignCenter, text());
  }

 private:
  // Room left for the skin's rounded ends.
  static constexpr int kCaptionMargin = 10;
  bool occupied_ = false;
};

// Gives the lobby buttons a shared look. The template parameter lets the seats be made as
// SeatButton while the other buttons stay plain.
template <class Button = TVelCardsButton>
Button* LobbyButton(QWidget* parent, const QString& name, SkinColour colour) {
  auto* button = new Button(parent);
  button->setObjectName(name);
  button->SetColorSB(colour);
  button->SetFontPixels(FontHeightFor(16, FontRole::kSerif));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TFormTour::TFormTour(online::ClubService& club, const online::TVelUser& user,
                     QString outsideAddress, int design, TournamentRelay relay, QWidget* parent)
    : QDialog(parent),
      club_(club),
      user_(user),
      design_(ShownDesign(design)),
      relay_(std::move(relay)) {
  setObjectName("TFormTour");
  setWindowTitle(Text(Word::kOnlineTournament));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  // Everything below is placed from this top: the tables start 48 lower, and bottom is where the
  // button row begins after the last table.
  const int top = HeaderHeight(design_) + 8;
  const int rowsTop = top + 48;
  const int bottom = rowsTop + online::kTourTables * kRowHeight + 12;
  setFixedSize(kWidth, bottom + 34 + 18);

  welcome_ = new QLabel(this);
  welcome_->setObjectName("WelcomeLabel");
  welcome_->setAlignment(Qt::AlignCenter);
  welcome_->setGeometry(20, top, kWidth - 90, 40);
  serverLamp_ = new QLabel(this);
  serverLamp_->setObjectName("ServerLamp");
  serverLamp_->setGeometry(kWidth - 60, top + 2, 36, 36);
  serverLamp_->setScaledContents(true);

  const QString hint = RulesHint();
  const QFont tableFont = SerifFont(FontHeightFor(16, FontRole::kSerif), true);
  // Tables and seats count from 1, while seats_ is indexed from 0, as in SeatButtonAt.
  for (int table = 1; table <= online::kTourTables; ++table) {
    const int y = rowsTop + (table - 1) * kRowHeight;
    auto* label =
        new QLabel(Text(Word::kTable) + QString::fromUtf8(" № ") + QString::number(table), this);
    label->setFont(tableFont);
    label->setStyleSheet("color: #1d2f6b; background: transparent;");
    label->setGeometry(20, y, 108, kRowHeight - 4);
    label->setToolTip(hint);
    for (int seat = 1; seat <= 2; ++seat) {
      auto* button = LobbyButton<SeatButton>(this, QString("Seat%1_%2").arg(table).arg(seat),
                                             seat == 1 ? SkinColour::DBlue : SkinColour::DGreen);
      // Seat 1 at x 130, seat 2 at 330, each 190 wide and 4 pixels shorter than the row.
      button->setGeometry(130 + (seat - 1) * (kSeatWidth + 10), y, kSeatWidth, kRowHeight - 4);
      button->setToolTip(hint);
      // Every seat click goes to SeatClicked, which decides from held_ whether the click takes the
      // seat or gives it up.
      connect(button, &QPushButton::clicked, this,
              [this, table, seat] { SeatClicked(table, seat); });
      seats_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)] = button;
    }
  }

  const QFont captionFont = SerifFont(FontHeightFor(15, FontRole::kSerif), true);
  const QFont valueFont = FixedFont(15, true);
  for (std::size_t row = 0; row < kOwnRows.size(); ++row) {
    // Each row holds its caption and, 20 pixels lower, its right-aligned value, both within the
    // panel less 20 pixels on each side.
    const int y = rowsTop + 40 + static_cast<int>(row) * kOwnRowPitch;
    const int left = kPanelLeft + kPanelMargin;
    const int width = kPanelWidth - 2 * kPanelMargin;
    auto* caption = new QLabel(Text(kOwnRows[row]) + ":", this);
    caption->setFont(captionFont);
    caption->setStyleSheet("color: #8b0000; background: transparent;");
    caption->setGeometry(left, y, width, 22);
    auto* value = new QLabel(this);
    value->setObjectName(QString("OwnValue%1").arg(row + 1));
    value->setFont(valueFont);
    value->setStyleSheet("color: #102060; background: transparent;");
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setGeometry(left, y + 20, width, 22);
    ownValues_[row] = value;
  }

  // Only the keeper may point the relay elsewhere, to try a relay before the service knows it.
  if (user_.Nick == kKeeperNick) {
    // The text in this field replaces the relay host only for the keeper and only when it is not
    // empty; see SeatClicked.
    relayField_ = new QLineEdit(QStringLiteral("127.0.0.1"), this);
    relayField_->setObjectName("RelayAddress");
    // Under the tables' names, on the buttons' row: the scroll reaches down to the last table.
    relayField_->setGeometry(20, bottom + 4, 108, 26);
  }

  refresh_ = LobbyButton(this, "ButtonRefresh", SkinColour::DNavy);
  refresh_->setText(Text(Word::kRefresh));
  // Each button under the middle of its column: the two seats' and the panel's.
  const int seatMiddle = (kSeatWidth - kButtonWidth) / 2;
  refresh_->setGeometry(130 + seatMiddle, bottom, kButtonWidth, 34);
  connect(refresh_, &QPushButton::clicked, this, [this] {
    ShowOwnTourRecord();
    RefreshLobby();
  });
  topTen_ = LobbyButton(this, "ButtonTop10", SkinColour::DNavy);
  topTen_->setText(Text(Word::kTop10));
  topTen_->setGeometry(130 + kSeatWidth + 10 + seatMiddle, bottom, kButtonWidth, 34);
  connect(topTen_, &QPushButton::clicked, this, [this] {
    if (relay_.topTen) relay_.topTen();
  });
  close_ = LobbyButton(this, "ButtonClose", SkinColour::DRed);
  close_->setText(Text(Word::kClose));
  close_->setGeometry(kPanelLeft + (kPanelWidth - kButtonWidth) / 2, bottom, kButtonWidth, 34);
  connect(close_, &QPushButton::clicked, this, &TFormTour::reject);

  // The own record: the account's place and the tournament's figures.
  own_ =
      online::OwnTourRecord(user_, club_.ReadTourRating(user_.Nick), outsideAddress.toStdString());

  // own_ is set just above because both calls read it: ShowOwnTourRecord for the panel and the
  // seat checks for the seat captions. The same pair runs again on each refresh tick.
  RefreshLobby();
  ShowOwnTourRecord();
  refreshTimer_ = new QTimer(this);
  connect(refreshTimer_, &QTimer::timeout, this, [this] {
    ShowOwnTourRecord();
    RefreshLobby();
  });
  // Both timers run until GameStarts, or until a reject gets past its held-seat guard.
  refreshTimer_->start(kRefreshMs);
  relayTimer_ = new QTimer(this);
  connect(relayTimer_, &QTimer::timeout, this, &TFormTour::CheckRelay);
  relayTimer_->start(kRelayCheckMs);
}

void TFormTour::ShowOwnTourRecord() {
  // The place is asked of the service for the score own_ held when the dialog opened; with no
  // answer, the no-connection word takes the place of a number.
  const std::optional<std::int32_t> place = club_.ReadTourPlace('s', own_.Score);
  const std::array<QString, 6> values = {QString::fromStdString(own_.Nick),
                                         QString::number(own_.Score),
                                         place ? QString::number(*place) : Text(Word::kNoConnect),
                                         QString::number(own_.Rating),
                                         QString::number(own_.Kon),
                                         QString::fromStdString(own_.City)};
  for (std::size_t row = 0; row < values.size(); ++row) ownValues_[row]->setText(values[row]);
}

void TFormTour::RefreshLobby() {
  const auto tables = club_.ReadTourTables();
  const auto info = club_.ReadTourServerInfo();
  // The server counts as on only when both reads answered and the status is 'Y'.
  serverOn_ = tables && info && info->status == 'Y';
  if (tables) {
    relayAddress_ = QString::fromStdString((*tables)[0].IP);
    // Ports count from this base: table n uses base + n, so a first table on port 5001 gives base
    // 5000 and table 3 port 5003.
    relayBasePort_ = (*tables)[0].Port - 1;
  }
  if (!serverOn_ && held_.Held()) {
    // The service no longer runs the tournament: the seat is let go there and here.
    club_.UpdateSeat(held_.table, held_.seat, online::SeatAction::kClear, online::BlankSeat(),
                     user_);
    if (relay_.leave) relay_.leave();
    held_ = {};
  }
  for (int table = 1; table <= online::kTourTables; ++table) {
    for (int seat = 1; seat <= 2; ++seat) {
      // Without an answer, every seat is judged from an empty table. SeatButtonFor chooses the
      // caption and the enabling from the table, the seat, the held seat and the server state.
      const online::SeatButton look = online::SeatButtonFor(
          tables ? (*tables)[static_cast<std::size_t>(table - 1)] : online::TVelTable{}, table,
          seat, held_, serverOn_);
      TVelCardsButton* button = SeatButtonAt(table, seat);
      switch (look.caption) {
        case online::SeatCaption::kLogOff:
          button->setText(Text(Word::kLogOff));
          break;
        case online::SeatCaption::kOccupied:
          button->setText(QString::fromStdString(look.occupant));
          break;
        case online::SeatCaption::kTakePlace:
          button->setText(Text(Word::kTakeThePlace));
          break;
        case online::SeatCaption::kFree:
          button->setText(Text(Word::kFree));
          break;
        case online::SeatCaption::kServerOff:
          button->setText(Text(Word::kServerOff));
          break;
      }
      button->setEnabled(look.enabled);
      // The cast holds because every seat button was made as a SeatButton in the constructor.
      static_cast<SeatButton*>(button)->SetOccupied(look.caption == online::SeatCaption::kOccupied);
    }
  }
  serverLamp_->setPixmap(Picture(serverOn_ ? "GTourOn" : "GTourOff"));
  serverLamp_->setToolTip("<b>" + Text(Word::kServer) + "</b><br>" +
                          Text(serverOn_ ? Word::kOn : Word::kOff));
  const QString welcome = info ? QString::fromStdString(info->welcome) : Text(Word::kNoConnect);
  welcome_->setFont(
      SerifFont(FontHeightFor(online::WelcomeFontHeight(static_cast<std::size_t>(welcome.size())),
                              FontRole::kSerif),
                true));
  welcome_->setStyleSheet(info ? "color: #1d2f6b; background: transparent;"
                               : "color: #c00000; background: transparent;");
  welcome_->setText(welcome);
  EnableLobbyButtons();
}

void TFormTour::EnableLobbyButtons() {
  // While a seat is held on a running server, Refresh, Close and Top 10 are disabled; the timer
  // keeps refreshing the lobby meanwhile.
  const bool free = !(held_.Held() && serverOn_);
  for (TVelCardsButton* button : {refresh_, close_, topTen_}) button->setEnabled(free);
}

void TFormTour::SeatClicked(int table, int seat) {
  // Clicking the held seat gives it up. If the service refuses, the seat stays held and a sound
  // plays.
  if (held_.table == table && held_.seat == seat) {
    if (club_.UpdateSeat(table, seat, online::SeatAction::kGiveUp, online::BlankSeat(), user_) !=
        online::SeatResult::kDone) {
      if (relay_.sound) relay_.sound("WWrongs");
      return;
    }
    held_ = {};
    if (relay_.leave) relay_.leave();
    RefreshLobby();
    return;
  }
  const bool keeper = user_.Nick == kKeeperNick;
  // Before seat 2 is taken, the occupant of seat 1 is compared with own_ and the relay address. A
  // refused match shows a message and takes nothing.
  if (seat == 2) {
    const std::optional<online::TVelClient> first = club_.ReadSeat(table, 1);
    if (first && online::SameAddressRefused(*first, own_, relayAddress_.toStdString(), keeper)) {
      Tell(this, "TableTakenByYourIp", Text(Word::kTableTakenByYourIp));
      return;
    }
  }
  if (club_.UpdateSeat(table, seat, online::SeatAction::kTake, own_, user_) !=
      online::SeatResult::kDone) {
    if (relay_.sound) relay_.sound("WWrongs");
    return;
  }
  // held_ is set only after the service confirms the take, and before RefreshLobby, so the
  // captions show the held seat.
  held_ = {table, seat};
  QString host = relayAddress_;
  if (keeper && relayField_ != nullptr && !relayField_->text().isEmpty()) {
    host = relayField_->text();
  }
  // Example: with base 5000, table 4 opens port 5004.
  if (relay_.open) relay_.open(table, seat, host, static_cast<quint16>(relayBasePort_ + table));
  RefreshLobby();
}

void TFormTour::CheckRelay() {
  // Nothing happens without a takeError callback, or while it returns false.
  if (!relay_.takeError || !relay_.takeError()) return;
  Tell(this, "ServerConnectionError", Text(Word::kServerConnectionError));
  // 'M' goes into the blank seat record written over the held seat.
  ClearHeldSeat('M');
  RefreshLobby();
}

void TFormTour::ClearHeldSeat(char sex) {
  // Does nothing while no seat is held.
  if (!held_.Held()) return;
  club_.UpdateSeat(held_.table, held_.seat, online::SeatAction::kClear, online::BlankSeat(sex),
                   user_);
  // Seat 1's partner, if any, cannot play without it either.
  if (held_.seat == 1) {
    club_.UpdateSeat(held_.table, 2, online::SeatAction::kClear, online::BlankSeat(sex), user_);
  }
  held_ = {};
}

void TFormTour::GameStarts() {
  // held_ is cleared and both timers stop, so no refresh or relay check runs on the closed lobby.
  held_ = {};
  refreshTimer_->stop();
  relayTimer_->stop();
  accept();
}

void TFormTour::reject() {
  // A held seat keeps the lobby open: the other player may come at any moment.
  if (held_.Held()) return;
  // The timers stop only when the dialog really closes; Escape and the close box reach this
  // override through QDialog too.
  refreshTimer_->stop();
  relayTimer_->stop();
  QDialog::reject();
}

// Table and seat are 1-based.
TVelCardsButton* TFormTour::SeatButtonAt(int table, int seat) const {
  return seats_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
}

QString TFormTour::Welcome() const { return welcome_->text(); }

QString TFormTour::OwnValue(int row) const {
  return ownValues_[static_cast<std::size_t>(row)]->text();
}

void TFormTour::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ButtonFace());
  PaintHeader(p, design_, width(), Text(Word::kWorldOnlineTournament), 26);
  // Must stay equal to rowsTop in the constructor, so the scroll lines up with the tables beside
  // it.
  const int top = HeaderHeight(design_) + 8 + 48;
  // The scroll as tall as the ten tables beside it.
  PaintScroll(p, QRect(kPanelLeft, top - 6, kPanelWidth, online::kTourTables * kRowHeight + 2));
  p.setFont(SerifFont(FontHeightFor(18, FontRole::kSerif), true));
  // The heading shrinks to fit the panel less its margins, as the seat captions do.
  FitFont(p, Text(Word::kMyResults), kPanelWidth - 2 * kPanelMargin);
  DrawShadowedText(p, QRect(kPanelLeft, top + 4, kPanelWidth, 28), Text(Word::kMyResults),
                   QColor(139, 0, 0));
}

}  // namespace klondar::table
