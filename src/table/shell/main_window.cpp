/*
 * TForm1 is the main window. It owns the game state, engine, flow, computer opponent and random
 * source, builds every control, and switches among the splash, menu and table screens recorded in
 * screen_. Each table action runs through Step, which lets only one step run at a time through
 * door_. Afterwards Step follows the turn, announces the table's text and returns to the menu once
 * the table is inactive. paintEvent draws the current screen, or the work image while an overlay
 * is set. Mouse, key, close and tooltip handlers branch on screen_ first.
 */
#include "table/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QToolTip>

#include "engine/engine_words.h"
#include "extras/calendar_cards.h"
#include "extras/game_gif_recorder.h"
#include "extras/radio_controller.h"
#include "extras/radio_panel.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/welcome_dialog.h"
#include "table/look/cursors.h"
#include "table/look/deck_styles.h"
#include "table/look/game_style.h"
#include "table/look/gif_player.h"
#include "table/look/graphics_library.h"
#include "table/look/resource_library.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/scene/table_painter.h"
#include "table/shell/club_menu.h"
#include "table/shell/table_accessible.h"

namespace klondar::table {
namespace {

// A seed makes the deals repeatable; without one, the device supplies the randomness.
RandomSource MakeRandom(std::optional<std::uint64_t> seed) {
  return seed ? RandomSource(*seed) : RandomSource::FromDevice();
}

}  // namespace

// Members are initialised in declaration order: computer_, engine_ and flow_ receive references to
// random_, state_, computer_ and engine_, which must already exist by then.
TForm1::TForm1(const TableOptions& options, std::filesystem::path programFolder,
               std::optional<std::uint64_t> seed)
    : options_(options),
      geometry_(GeometryFor(WindowSize::kSmall, {})),
      layout_(LayoutTable(geometry_)),
      random_(MakeRandom(seed)),
      computer_(random_),
      engine_(state_, *this, computer_, random_),
      flow_(engine_, *this, computer_, programFolder),
      lastName_(Text(Word::kMrX)),
      programFolder_(std::move(programFolder)) {
  // Qt's override cursors stack, so each busy report must be matched by a later not-busy one, or
  // the wait cursor stays.
  online_ = std::make_unique<online::OnlineSession>(programFolder_, [](bool busy) {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  });
  SetOwnCursors(options_.ownCursors);
  SetNewButtonLook(options_.newButtons);
  InstallTableAccessibility();
  menuLook_.titleDesign = options_.titleDesign;
  setObjectName("TForm1");
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Stays at the small size until the splash is left and ApplyWindowSize applies the chosen size.
  setFixedSize(geometry_.client);
  move(0, 0);
  CreateControls();
  SetPointer(PointerShape::kNormal);
  engine_.AddEvents(*this);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // A 20 ms tick drives both the menu clocks and the table's flow.
  Timer1->setInterval(20);
  connect(Timer1, &QTimer::timeout, this, &TForm1::OnTimer1);

  const auto button = [this](const char* name, SkinColour colour) {
    auto* b = new TVelCardsButton(this);
    b->setObjectName(name);
    b->SetColorSB(colour);
    b->hide();
    return b;
  };
  Button6 = button("Button6", SkinColour::DGreen);
  connect(Button6, &QPushButton::clicked, this, &TForm1::NewPlayer);
  Button11 = button("Button11", SkinColour::DRed);
  // Exit goes through close, and therefore through closeEvent's checks.
  connect(Button11, &QPushButton::clicked, this, &QWidget::close);
  Button10 = button("Button10", SkinColour::DBlue);
  connect(Button10, &QPushButton::clicked, this, &TForm1::OpenOptions);
  Button7 = button("Button7", SkinColour::DGreen);
  connect(Button7, &QPushButton::clicked, this,
          [this] { Step(InputKind::kButton, [this] { flow_.PressButton7(); }); });
  Button8 = button("Button8", SkinColour::DYellow);
  connect(Button8, &QPushButton::clicked, this,
          [this] { Step(InputKind::kButton, [this] { flow_.PressButton8(); }); });
  // Events for these two buttons pass first through this window's event filter.
  Button7->installEventFilter(this);
  Button8->installEventFilter(this);
  BHelp = button("BHelp", SkinColour::DNavy);
  connect(BHelp, &QPushButton::clicked, this, &TForm1::OpenHelp);
  BAbout = button("BAbout", SkinColour::DGreen);
  connect(BAbout, &QPushButton::clicked, this, &TForm1::OpenAbout);

  CreateOnlineControls();
  CreateTournamentControls();

  RxGIFAn1 = new GifPlayer("RxGIFAn1", this);
  RxGIFAn1->SetAnimation("GifMenu1");
  RxGIFAn1->hide();
  RxGIFAn2 = new GifPlayer("RxGIFAn2", this);
  RxGIFAn2->SetAnimation("GifMenu2");
  RxGIFAn2->hide();

  calendar_ = new extras::CalendarCards(this, LibraryFolders(programFolder_));
  SetGraphicsLibraryFolders(LibraryFolders(programFolder_));
  CreateSoundControls();
  CreateGifControls();
  CreateRadioControls();
  CreatePopupMenu();
  CreateChatControls();
  CreateClubControls();
  CreateDuelControls();
  ApplyLanguage();
  // Tab reads the menu as the eye does: the members, the middle column, the right column,
  // then the pictures that take clicks; at the table the two buttons and the chat line.
  std::vector<QWidget*> order = clubMenu_->TabStops();
  // The window's own menu buttons go right after the member buttons, before "Top Ten", "Mode" and
  // "History".
  const auto after = order.begin() + storage::kClubPlaces;
  order.insert(after, {ImAc, Button6, Button10, Button11});
  order.insert(order.end(), {BHelp, BAbout, ImTR, RxGIFAnNews, RxGIFAnChat, ImRadio, Button7,
                             Button8, Edit1, BitBtn1});
  // Chains each widget to the next, so Tab follows the vector from start to end.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::CreatePopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  PopupMenu1->setStyleSheet(PopupMenuStyleSheet());
  const auto item = [this](const char* name, auto handler) {
    QAction* action = PopupMenu1->addAction(QString(), this, handler);
    action->setObjectName(name);
    return action;
  };
  generalScore_ = item("GeneralScore", &TForm1::ShowGeneralScore);
  exitToMenu_ = item("ExitToMenu", &TForm1::ExitToMenu);
  changeName_ = item("ChangeName", &TForm1::ChangeName);
  for (QAction* duringGame : {generalScore_, exitToMenu_, changeName_}) {
    // These stay disabled until a game starts. StartGame enables "Exit to menu", and
    // ShowMenuScreen disables it again.
    duringGame->setEnabled(false);
  }
  hint_ = item("Hint", &TForm1::ShowHint);
  review_ = item("Review", &TForm1::ShowReview);
  speed_ = item("Speed", &TForm1::ChooseSpeed);
  CreateWorldItems();
  PopupMenu1->addSeparator();
  help_ = item("Help", &TForm1::OpenHelp);
  about_ = item("About", &TForm1::OpenAbout);
  PopupMenu1->addSeparator();
  // Once the splash is gone.
  radioItem_ = item("Radio", &TForm1::OpenRadio);
  // Enabled in LeaveSplash.
  radioItem_->setEnabled(false);
}

void TForm1::ApplyLanguage() {
  setWindowTitle(Text(Word::kWindowCaption));
  Button6->setText(Text(Word::kNewPlayer));
  Button10->setText(Text(Word::kOptions));
  Button11->setText(Text(Word::kExit));
  BHelp->setText(Text(Word::kHelp));
  BAbout->setText(Text(Word::kAbout));
  generalScore_->setText(Text(Word::kGeneralScore));
  exitToMenu_->setText(Text(Word::kExitToMenu));
  changeName_->setText(Text(Word::kToChangeAName));
  speed_->setText(Text(Word::kSpeed));
  radioItem_->setText(Text(Word::kRadio));
  NameChatControls();
  NameWorldItems();
  // The text after the tab shows the key; H and R are handled on release in keyReleaseEvent.
  hint_->setText(Text(Word::kHint) + "\tH");
  review_->setText(Text(Word::kReviewOfDeal) + "\tR");
  help_->setText(Text(Word::kHelp));
  about_->setText(Text(Word::kAbout));
  for (const ActionButton which : {ActionButton::kButton7, ActionButton::kButton8}) {
    TVelCardsButton* b = which == ActionButton::kButton7 ? Button7 : Button8;
    b->setText(ShownText(engine_.Button(which).text));
  }
  // On the menu, the club list, calendar and radio panel are rebuilt so they pick up the new
  // language.
  if (screen_ == Screen::kMenu) {
    ShowClubList();
    calendar_->ShowCalendar(geometry_);
    ShowRadioPanel();
  }
  update();
}

void TForm1::ApplyWindowSize() {
  const bool fullScreen = options_.windowSize == WindowSize::kFullScreen;
  QSize full;
  if (const QScreen* s = screen()) full = s->geometry().size();
  geometry_ = GeometryFor(options_.windowSize, full);
  // The card width depends on the finished geometry and on whether the faces are narrow.
  geometry_.cardWidth = CardWidthFor(geometry_, cards_.NarrowFaces());
  layout_ = LayoutTable(geometry_);
  // Pictures built for the old size are dropped.
  pictures_.Clear();
  setFixedSize(geometry_.client);
  // Full screen covers the whole screen; the other sizes are centred on it.
  setWindowState(fullScreen ? windowState() | Qt::WindowFullScreen
                            : windowState() & ~Qt::WindowFullScreen);
  if (const QScreen* s = screen()) {
    if (fullScreen) {
      move(s->geometry().topLeft());
    } else {
      move(s->availableGeometry().center() - rect().center());
    }
  }
  const int fontPixels = geometry_.Scaled(15);
  const SkinHeight height = geometry_.s >= 1.7   ? SkinHeight::D60
                            : geometry_.s >= 1.3 ? SkinHeight::D45
                                                 : SkinHeight::D30;
  for (TVelCardsButton* b : {Button6, Button10, Button11, Button7, Button8}) {
    b->SetFontPixels(fontPixels);
    b->SetHeightSB(height);
  }
  for (TVelCardsButton* b : {BHelp, BAbout}) {
    b->SetFontPixels(fontPixels);
    b->SetHeightSB(height);
  }
  Button7->setGeometry(layout_.button7);
  Button8->setGeometry(layout_.button8);
  menuLayout_ = LayoutMenu(geometry_);
  PlaceOnlineControls();
  PlaceTournamentControls();
  Button6->setGeometry(menuLayout_.newPlayer);
  // "Options" between "New Player" and "Exit".
  Button10->setGeometry(menuLayout_.exit);
  Button11->setGeometry(
      menuLayout_.exit.translated(0, menuLayout_.exit.top() - menuLayout_.newPlayer.top()));
  BHelp->setGeometry(menuLayout_.help);
  BAbout->setGeometry(menuLayout_.about);
  RxGIFAn1->setGeometry(menuLayout_.animations[0]);
  RxGIFAn2->setGeometry(menuLayout_.animations[1]);
  PlaceDuelControls();
}

void TForm1::LeaveSplash() {
  // The splash is left only once; any later click or key finds another screen.
  if (screen_ != Screen::kSplash) return;
  Timer1->stop();
  ApplyWindowSize();
  LoadCardPictures();
  radioItem_->setEnabled(true);
  StartChatChecks();
  radio_->ResumeIfOn();
  ShowMenuScreen();
}

void TForm1::ShowMenuScreen() {
  // The game's recording is saved before the menu replaces the table.
  SaveGameGif();
  screen_ = Screen::kMenu;
  ForgetDuel();
  HideTableControls();
  exitToMenu_->setEnabled(false);
  for (TVelCardsButton* b : {Button6, Button10, Button11, BHelp, BAbout, ImTR}) b->show();
  ImTR->setText(Text(Word::kOnlineTournament));
  ShowAccountButton();
  ShowClubList();
  ShowMenuAnimations();
  calendar_->ShowCalendar(geometry_);
  ShowRadioPanel();
  CheckChatAndNews();
  const QTime now = QTime::currentTime();
  menuLook_.time = TimeOfDayAt(now);
  infoPanelMinute_ = now.minute();
  ShowInfoPanel(infoPanelMinute_);
  Timer1->start();
  SetPointer(PointerShape::kNormal);
  FollowMusic();
  update();
}

void TForm1::RefreshMenu() {
  if (!menuLayout_.clocks) return;
  const QTime now = QTime::currentTime();
  const TimeOfDayLook time = TimeOfDayAt(now);
  if (time != menuLook_.time) {
    menuLook_.time = time;
    update((*menuLayout_.clocks)[0]);
  }
  // At a 20 ms tick, second 1 lasts about 50 ticks. The minute check lets the info panel change
  // only on the first of them.
  if (now.second() == 1 && now.minute() != infoPanelMinute_) {
    infoPanelMinute_ = now.minute();
    ShowInfoPanel(infoPanelMinute_);
    update((*menuLayout_.clocks)[1]);
  }
}

void TForm1::ShowMenuAnimations() {
  for (GifPlayer* player : {RxGIFAn1, RxGIFAn2}) {
    player->show();
    // With animation off, each player stands on its first frame; a player already running is not
    // restarted.
    if (!settings_.menuAnimation) {
      player->StandOn(0);
    } else if (!player->Running()) {
      player->Play();
    }
  }
}

void TForm1::HideTableControls() {
  Timer1->setInterval(20);
  Button7->hide();
  Button8->hide();
  Edit1->hide();
  BitBtn1->hide();
  scene_ = TableScene{};
}

void TForm1::NewPlayer() {
  PlayWaveResource("WOpenFo", false);
  TFormWelcome welcome(lastName_, this);
  // In duel mode the welcome goes through AskDuelWelcome; otherwise the dialog must be accepted.
  // Either refusal leaves the menu unchanged.
  if (settings_.duelMode ? !AskDuelWelcome(welcome) : welcome.exec() != QDialog::Accepted) return;
  lastName_ = welcome.PlayerName();
  // Without a club, the game starts under the entered name with no member record.
  if (!club_) {
    StartGame(welcome.PlayerName());
    return;
  }
  // The record enters the club when its first game is stored.
  storage::ClubMember member;
  member.name = welcome.PlayerName().toStdString();
  member.password = welcome.Password().toStdString();
  club_->Seat(club::MemberAtTable{club::kNewPlayerPlace, member});
  StartSeated();
}

void TForm1::StartGame(const QString& playerName) {
  screen_ = Screen::kTable;
  FollowMusic();
  for (TVelCardsButton* b : {Button6, Button10, Button11, BHelp, BAbout, ImAc, ImTR}) b->hide();
  for (GifPlayer* player : {RxGIFAn1, RxGIFAn2}) {
    player->Stop();
    player->hide();
  }
  calendar_->HideCalendar();
  ImRadio->hide();
  ShowSigns();
  StartGifRecording();
  exitToMenu_->setEnabled(true);
  state_.options = settings_.rules;
  settings_.playerName = playerName.toStdString();
  // The back of the day, the seventh with "Always one", or a random one of a set of ten.
  const bool tenBacks = BackCount(settings_.backSet) == 10;
  // With a set of ten backs the index is random in 0..9; with any other set it is 0.
  gameBack_ = ChooseBack(settings_.backSet, settings_.alwaysOneBack, QDate::currentDate(),
                         tenBacks ? static_cast<int>(random_.Below(10)) : 0);
  LoadCardPictures();
  const bool duel = duel_ && duel_->Joined();
  const bool tournament = relay_ != nullptr;
  engine_.SetPlayerNames(
      duel || tournament ? peerName_.toStdString() : std::string(words::kComputerName),
      playerName.toStdString());
  computer_.SetLevel(!duel && !tournament && settings_.expertComputer ? OpponentLevel::kExpert
                                                                      : OpponentLevel::kStandard);
  clubMenu_->Hide();
  PlayerRecord record;
  // The seated member's games and total count, except in a tournament; a rated online account
  // overrides both.
  if (club_ && club_->Seated() && !tournament) {
    record = {club_->Seated()->member.games, club_->Seated()->member.runningTotal};
  }
  // A rated game counts the account's games and cycle as the club read them at its start.
  if (online_->accountState == online::AccountState::kRated) {
    record = {online_->game.Kon, online_->game.Score};
  }
  engine_.SetPlayerRecord(record);
  engine_.Settings().soundsOn = options_.sounds && sounds_.Available();
  engine_.Settings().cardFlights = options_.flyCards;
  scene_ = TableScene{};
  Button7->show();
  Button8->show();
  // The keys play at the table: the focus leaves the menu's buttons for the hand.
  setFocus(Qt::OtherFocusReason);
  update();
  if (duel) {
    BeginDuelGame();
    return;
  }
  if (tournament) {
    BeginTournamentGame();
    return;
  }
  // A plain game deals through Step like any other input.
  Step(InputKind::kButton, [this] { engine_.StartDeal(false); });
}

bool TForm1::AskYesNo(const QString& question) {
  return table::AskYesNo(this, "Confirmation", question, false);
}

void TForm1::ExitToMenu() {
  PlayWaveResource("WOpenFo", false);
  // Does nothing away from the table or while a step runs.
  if (screen_ != Screen::kTable || door_.StepRunning()) return;
  // A game that is over loses nothing: it is recorded as its own "Exit to menu" records it.
  if (flow_.GameOver()) {
    Step(InputKind::kButton, [this] { flow_.LeaveGameOver(); });
    return;
  }
  if (!AskYesNo(Text(Word::kLeaveToMenuQuestion) + "\r\n" + Text(Word::kDataWillBeLost))) return;
  // A tableActive of 0 marks the table inactive; the seated member is dropped before the menu
  // shows.
  state_.tableActive = 0;
  DropSeatedMember();
  ShowMenuScreen();
}

void TForm1::OnTimer1() {
  if (screen_ == Screen::kMenu) RefreshMenu();
  if (screen_ != Screen::kTable) return;
  // Table ticks are steps too, of kind kTick, which skip FollowTurn.
  Step(InputKind::kTick, [this] { flow_.Tick(); });
}

void TForm1::Step(InputKind kind, const std::function<void()>& step) {
  door_.Enter(kind, [this, kind, step] {
    // cardStep_ is true only while the body of a click step runs.
    cardStep_ = kind == InputKind::kClick;
    step();
    cardStep_ = false;
    if (kind != InputKind::kTick) FollowTurn();
    AnnounceTableText(*this);
    // The step's pauses and flights hold the player's clicks and keys back; they reach the
    // window now, while the step still counts as running, and are dropped: they were aimed
    // at what the screen showed then.
    QApplication::processEvents();
    // Leaving a finished game clears the table: back to the menu.
    if (screen_ == Screen::kTable && state_.tableActive == 0) {
      ShowMenuScreen();
      // std::exchange reads the flag and clears it. The zero-delay timer opens the tournament only
      // after this step has returned.
      if (std::exchange(lobbyAfterGame_, false)) {
        QTimer::singleShot(0, this, &TForm1::OpenTournament);
      }
    }
  });
}

std::optional<TableSpot> TForm1::CardSpotAt(QPoint at) const {
  // Hand slot 0 means no card lies under the pointer.
  if (layout_.hand[2].contains(at)) {
    const int slot = CardUnderX(scene_.hand[2], at.x());
    if (slot != 0) return TableSpot::Hand(2, slot);
    return std::nullopt;
  }
  const QSize card(geometry_.cardWidth, geometry_.cardHeight);
  // Player 2's trick card is tested first, and combinations from place 9 down, so where cards
  // overlap the higher number wins. The turned-up card and the freza come last.
  for (int player = 2; player >= 1; --player) {
    if (!scene_.trick[player].IsEmpty() &&
        QRect(TrickCardAt(layout_, geometry_, player), card).contains(at)) {
      return TableSpot::Trick(player);
    }
  }
  for (int place = 9; place >= 1; --place) {
    if (!scene_.combination[place].IsEmpty() &&
        QRect(CombinationCardAt(layout_, geometry_, place, scene_.combinationCount), card)
            .contains(at)) {
      return TableSpot::Combination(place);
    }
  }
  const bool frezaShown = !scene_.freza.IsEmpty();
  if (!scene_.turnedUp.IsEmpty() &&
      QRect(TurnedUpAt(layout_, geometry_, frezaShown), card).contains(at)) {
    return TableSpot::TurnedUp();
  }
  if (frezaShown && QRect(FrezaAt(layout_, geometry_), card).contains(at))
    return TableSpot::Freza();
  return std::nullopt;
}

void TForm1::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // While an overlay is set, only the dirty part of work_ is copied.
  if (overlay_) {
    p.drawImage(event->rect(), work_, event->rect());
    return;
  }
  switch (screen_) {
    case Screen::kSplash:
      PaintSplash(p, size(), pictures_);
      break;
    case Screen::kMenu:
      PaintMenu(p, geometry_, menuLayout_, menuLook_, pictures_);
      break;
    case Screen::kTable: {
      const TableLook look{geometry_, layout_, cards_, pictures_, InTournament()};
      PaintTable(p, scene_, look);
      break;
    }
  }
}

void TForm1::mousePressEvent(QMouseEvent* event) {
  if (screen_ == Screen::kSplash) {
    LeaveSplash();
    return;
  }
  if (screen_ == Screen::kMenu && event->button() == Qt::LeftButton &&
      menuLayout_.caption.contains(event->position().toPoint())) {
    // Cycles the title design through 1..kTitleDesigns; the last one wraps to 1.
    menuLook_.titleDesign = menuLook_.titleDesign % kTitleDesigns + 1;
    // A 4-pixel margin around the caption is repainted too.
    update(menuLayout_.caption.adjusted(-4, -4, 4, 4));
    return;
  }
  QWidget::mousePressEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  if (screen_ == Screen::kMenu && event->button() == Qt::RightButton) {
    PopupMenu1->popup(event->globalPosition().toPoint());
    return;
  }
  if (screen_ != Screen::kTable) return;
  const QPoint at = event->position().toPoint();
  const std::optional<TableSpot> spot = CardSpotAt(at);
  if (event->button() == Qt::LeftButton) {
    // A left click counts only inside the player's hand; any other left click is ignored.
    if (layout_.hand[2].contains(at)) {
      Step(InputKind::kClick, [this, at] {
        // What the player knows before its card, for the review of the deal.
        if (!engine_.NetworkGame()) computer_.NoteSeat2MayPlay(state_);
        flow_.ClickHand(at.x());
      });
    }
    return;
  }
  if (event->button() != Qt::RightButton) return;
  if (spot) {
    const TableSpot card = *spot;
    Step(InputKind::kClick, [this, card] { flow_.RightClick(card); });
  } else if (!door_.StepRunning()) {
    PopupMenu1->popup(event->globalPosition().toPoint());
  }
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
  if (screen_ != Screen::kTable || door_.StepRunning()) return;
  const QPoint at = event->position().toPoint();
  if (layout_.hand[2].contains(at)) {
    flow_.MovePointer(at.x());
  } else {
    // -1 tells the flow the pointer is off the hand.
    flow_.MovePointer(-1);
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (screen_ == Screen::kSplash) {
    LeaveSplash();
    return;
  }
  if (TableKey(event)) return;
  QWidget::keyPressEvent(event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
  // Acts on release, and auto-repeated releases are ignored, so holding a key acts once.
  if (screen_ == Screen::kTable && event->key() == Qt::Key_F12 && !event->isAutoRepeat()) {
    Step(InputKind::kKey, [this] { flow_.KeyReleased(kKeyF12); });
    return;
  }
  if (screen_ == Screen::kTable && event->key() == Qt::Key_H && !event->isAutoRepeat()) {
    ShowHint();
    return;
  }
  if (screen_ == Screen::kTable && event->key() == Qt::Key_R && !event->isAutoRepeat()) {
    ShowReview();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing during a step is refused now. A close request enters the door instead, and its queued
  // close arrives once the running step has ended.
  if (door_.StepRunning()) {
    // Closed when the running step has ended, through the close event it posts then.
    event->ignore();
    door_.Enter(InputKind::kCloseRequest,
                [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
    return;
  }
  // A finished game is left through Step, and the close then goes ahead.
  if (screen_ == Screen::kTable && flow_.GameOver()) {
    Step(InputKind::kButton, [this] { flow_.LeaveGameOver(); });
  } else if (screen_ == Screen::kTable && state_.tableActive != 0 && !closeConfirmed_) {
    PlayWaveResource("WOpenFo", false);
    if (!AskYesNo(Text(Word::kLeaveGameQuestion) + " " + Text(Word::kDataWillBeLost))) {
      event->ignore();
      return;
    }
    // After one confirmation, a repeated close event does not ask again.
    closeConfirmed_ = true;
    DropSeatedMember();
  }
  Timer1->stop();
  SaveGameGif();
  EndMusic();
  if (saveSettings_) {
    SaveSettingsAtClose();
    SaveRadio();
  }
  event->accept();
}

bool TForm1::event(QEvent* e) {
  // Every tooltip event outside the splash is consumed here, so an empty hint hides the tooltip
  // instead of showing Qt's default.
  if (e->type() == QEvent::ToolTip && screen_ != Screen::kSplash) {
    auto* help = static_cast<QHelpEvent*>(e);
    QString hint;
    if (screen_ == Screen::kTable && layout_.panel.contains(help->pos())) {
      hint = scene_.panelHint;
    } else if (screen_ == Screen::kTable && InTournament()) {
      for (int player = 1; player <= 2; ++player) {
        const QString& picture = playerPictures_[static_cast<std::size_t>(player)];
        if (layout_.bubble[player].contains(help->pos()) && !picture.isEmpty()) {
          // The picture path is HTML-escaped and shown as an image inside the tooltip.
          hint = "<img src=\"" + picture.toHtmlEscaped() + "\">";
        }
      }
    } else if (screen_ == Screen::kMenu && menuLayout_.clocks &&
               (*menuLayout_.clocks)[1].contains(help->pos())) {
      hint = Text(menuLook_.panel.hint).trimmed() + menuLook_.hintTail;
    }
    if (hint.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), hint, this);
    }
    return true;
  }
  return QWidget::event(e);
}

}  // namespace klondar::table
