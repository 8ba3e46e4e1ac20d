// TForm1: the one main window. It shows the splash, the menu screen and the card table,
// turns the player's clicks, keys and the 20 ms Timer1 into game-flow inputs, and
// implements the table view through which the engine draws, flies cards and sounds.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "club/club_desk.h"
#include "duel/duel_connection.h"
#include "duel/duel_link.h"
#include "duel/move_clock.h"
#include "duel/relay_connection.h"
#include "engine/engine.h"
#include "engine/game_flow.h"
#include "engine/input_door.h"
#include "online/chat_news.h"
#include "online/online_session.h"
#include "opponent/table_computer.h"
#include "storage/settings.h"
#include "table/look/card_pictures.h"
#include "table/look/card_voices.h"
#include "table/look/menu_music.h"
#include "table/look/pictures.h"
#include "table/look/sounds.h"
#include "table/look/window_geometry.h"
#include "table/scene/chat_panel.h"
#include "table/scene/sprite_flight.h"
#include "table/scene/table_layout.h"
#include "table/scene/table_options.h"
#include "table/scene/table_scene.h"
#include "table/shell/menu_painter.h"

class QMenu;
class QAction;
class QLabel;
class QLineEdit;
class QTimer;

namespace klondar::extras {
class CalendarCards;
class GameGifRecorder;
class RadioController;
class RadioPanel;
class RadioPlayer;
}  // namespace klondar::extras

namespace klondar::table {

class TVelCardsButton;
class TFormWelcome;
class TFormTour;
class ClubMenu;
class GifPlayer;

enum class Screen { kSplash, kMenu, kTable };

// The window scale from which the menu shows the news panel ImNews instead of small signs.
inline constexpr double kNewsPanelScale = 1.6;

class TForm1 : public QWidget, public TableView, public GameEvents, private FlightScreen {
  Q_OBJECT

 public:
  // programFolder receives the diagnostic dump; a seed makes the deals repeatable.
  TForm1(const TableOptions& options, std::filesystem::path programFolder,
         std::optional<std::uint64_t> seed = std::nullopt);
  ~TForm1() override;

  // What the table shows, for tests that look at it as a player would.
  Screen CurrentScreen() const { return screen_; }
  const TableScene& Scene() const { return scene_; }
  const TableLayout& Layout() const { return layout_; }
  const WindowGeometry& Geometry() const { return geometry_; }
  const GameState& State() const { return state_; }
  // A player's name as the engine knows it: "PC", the member's or the peer's.
  const std::string& PlayerName(int player) const { return engine_.PlayerName(player); }
  bool StepRunning() const { return door_.StepRunning(); }
  // Takes the settings read at start-up: the options window changes them in memory, and
  // they are written to the program folder when the window closes.
  void UseSettings(const storage::Settings& settings);
  // A damaged records file was found at start-up: this run writes no settings.
  void KeepSettingsUnwritten() { saveSettings_ = false; }
  const storage::Settings& CurrentSettings() const { return settings_; }
  // The clubs checked at start-up; without them the menu shows no members and games are not
  // recorded. A club not writable is read but never written during this run.
  void UseClub(bool localWritable, bool networkWritable);
  const MenuLayout& Menu() const { return menuLayout_; }
  const MenuLook& MenuShows() const { return menuLook_; }
  // Every caption of the window in the current language: the options window changes it.
  void ApplyLanguage();
  // A card is flying or the touch effect plays: the window shows the flight's picture.
  bool ShowingFlight() const { return overlay_; }
  // The online club at start-up: the configuration page, the start reported to the world
  // statistics, and signing in with the login file of the shared folder.
  void StartOnline();
  online::OnlineSession& Online() { return *online_; }
  // What the player has seen of the chat and the news, and what is pending.
  online::ChatNews& ChatAndNews() { return *chat_; }
  // The menu song and the spoken card names, for tests that follow them without sound.
  const MenuMusic& Music() const { return *music_; }
  const CardSpeaker& Speaker() const { return *speaker_; }

  // A duel is being played: the connection is up and the table belongs to it.
  bool InDuel() const { return dispatcher_ != nullptr && !InTournament(); }
  // A tournament game through the relay is being played.
  bool InTournament() const;

  // TableView.
  void DrawHand(int player, bool faceUp) override;
  int HandCardAt(int player, int x) override;
  void DrawStock(CardCode turnedUp, CardCode freza, int nextCard) override;
  void DrawStockInfo() override;
  void SetStockHint(const std::string& text) override;
  void DrawScoreBoard(int player, TurnMark turnMark, bool repaintBackground, std::int32_t dealValue,
                      std::int32_t totalValue, Star star) override;
  void ShowSpeech(int player, const std::string& text, char colour) override;
  void RepaintTableSlot(TableSpot spot) override;
  void DrawTableCard(TableSpot spot, CardCode card) override;
  void AnimateCardMove(TableSpot from, TableSpot to, CardCode card, bool eraseAtEnd) override;
  void PlayWaveResource(const std::string& name, bool wait) override;
  bool SayCardName(CardCode card, bool wait) override;
  void PlayTouchEffect() override;
  void ShowMoveTimer(int player, int seconds) override;
  void SetActionButton(ActionButton which, const std::string& text, bool enabled,
                       bool visible) override;
  void SetGameTimer(bool enabled) override;
  void SetPointer(PointerShape shape) override;
  void ShowThinkingProgress(int percent) override;
  void Pause(int milliseconds) override;
  std::optional<char> AskTrumpSuit(char unavailableSuit) override;

  // GameEvents: what the table says of a deal's end, the game's result and a refused card
  // (window_game_facts.cpp).
  void DealScored(const DealScore& fact) override;
  void DealThrownIn(const ThrownIn& fact) override;
  void GameEnded(const GameResult& fact) override;
  // Stores the finished game's result everywhere and returns to the menu.
  void FinishedGameLeft(const GameLeft& fact) override;
  void CardRefused(const CardRefusal& fact) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void CreateControls();
  // PopupMenu1: "General score", "Exit to menu", "To change a name", "Speed", then "Help"
  // and "About"; the first three only during a game.
  void CreatePopupMenu();
  void OpenHelp();
  void OpenAbout();
  void LeaveSplash();
  void ShowMenuScreen();
  // Recording a game as an animated GIF (main_window_gif.cpp): from the table's opening at
  // the small window with the option on, a frame at every TimerGIF tick, saved when the
  // table is left or the window closes.
  void CreateGifControls();
  void StartGifRecording();
  void RecordGifFrame();
  void SaveGameGif();
  // The radio (main_window_radio.cpp): read with the settings, the popup item "Radio" opens
  // its window (or says what is missing), saved when the window closes.
  void CreateRadioControls();
  void LoadRadio();
  // The club's station list into the shared folder, when the list is read from the server.
  void FetchStationList();
  void OpenRadio();
  void SaveRadio();
  // ImRadio on the menu screen from a window scale of 1.6, hidden elsewhere.
  void ShowRadioPanel();
  // The spoken card names and the menu music (main_window_music.cpp). Timer2 runs always and
  // calls FollowMusic, which plays the song on the splash and the menu with "Music" on (over
  // again once it has ended) and stops it elsewhere.
  void CreateSoundControls();
  // At start-up, with the settings: the song's file, or "Can`t create music file!".
  void PrepareMenuMusic();
  void FollowMusic();
  // The radio switches "Music" off.
  void RadioStarted();
  // Closing: the song stops, and its file goes when the settings are saved.
  void EndMusic();
  std::unique_ptr<CardSpeaker> speaker_;
  std::unique_ptr<MenuMusic> music_;
  QTimer* Timer2 = nullptr;
  // The chat and the news (main_window_chat.cpp): checked on entering the menu and on the
  // ticks of TimerNews, their signs on the menu, the popup item "Chat", the news page in the
  // browser and the chat window.
  void CreateChatControls();
  void NameChatControls();
  // Leaving the splash: "Chat" enabled, TimerNews started.
  void StartChatChecks();
  void CheckChatAndNews();
  void OnTimerNews();
  void ShowSigns();
  void OpenNews();
  void OpenChat();
  std::unique_ptr<online::ChatNews> chat_;
  QTimer* TimerNews = nullptr;
  int newsTicks_ = 0;
  GifPlayer* RxGIFAnNews = nullptr;  // "GSirenaB"
  GifPlayer* RxGIFAnChat = nullptr;  // "GSirenaR"
  QLabel* ImNews = nullptr;
  QAction* chatItem_ = nullptr;
  bool chatOpen_ = false;
  bool chatChecking_ = false;  // a check of the chat or the news waits for its reply
  // Timer1 on the menu: the time of day at every tick, the information panel once a minute.
  void RefreshMenu();
  // The information panel of a minute with its figure from the club's service.
  void ShowInfoPanel(int minute);
  // The online club's side of the window (main_window_online.cpp): the account's button on
  // the menu opens the account dialog, whose closing with "Play global rating" starts a
  // rated game.
  void CreateOnlineControls();
  void PlaceOnlineControls();
  void ShowAccountButton();
  void OpenAccount();
  // The start of a rated game told to the club, with its retries; false: no rated game.
  bool RegisterRatedStart();
  // The rated game's result replaces its provisional loss; a completed cycle is written to
  // the accounts' table with its award and shown.
  void RecordRatedGameEnd(std::int32_t result);
  void RecordRatedCycle(std::int32_t total);
  void HideTableControls();
  // RxGIFAn1 and RxGIFAn2 run with "Gif-animation" on and stand on their first frame with
  // it off.
  void ShowMenuAnimations();
  void ApplyWindowSize();
  // The player's deck, the back of this game and the background, at the window's card size
  // (main_window_cards.cpp); a library that cannot be found is named in a message and its
  // choice set back to the program's own, which the settings file then keeps.
  void LoadCardPictures();
  void NewPlayer();
  void StartGame(const QString& playerName);
  void ExitToMenu();
  void OpenOptions();
  // The popup item "Speed": the speed dialog without the options window.
  void ChooseSpeed();
  // The hint (key H, popup item "Hint"): the card or bid the expert would choose now from
  // the player's own knowledge, marked on the table; in games against the computer only.
  void ShowHint();
  // The review of the deal just played (key R, popup item "Review of the deal"): the
  // player's cards beside the expert's, in games against the computer only.
  void ShowReview();
  // The table's keys (main_window_keys.cpp): choosing and playing a card, the two buttons,
  // "Exit to menu"; false for a key the table does not take.
  bool TableKey(QKeyEvent* event);
  void ChooseCardByKey(CardCode card);
  // A key on Button7 or Button8 reached with Tab: Enter presses that button, the card keys
  // go to the hand.
  bool TableButtonKey(QObject* watched, QEvent* event);
  // The options window changed a setting the window shows.
  void TakePresentationOptions();
  void ChangeWindowSize();
  // Writes the settings file; on failure says "Can`t save options!".
  void SaveSettingsAtClose();
  void OnTimer1();
  // The club side of the window (main_window_club.cpp).
  void CreateClubControls();
  void ShowClubList();
  void ChooseMember(int place);
  // The table for the member just seated.
  void StartSeated();
  void SwitchClubView();
  void OpenTopTen();
  void OpenHistory();
  void ShowGeneralScore();
  void ChangeName();
  // An abandoned game: the member's record goes, as the player was warned.
  void DropSeatedMember();
  // Leaving a finished game: stores its result everywhere and returns to the menu.
  void RecordGameEnd(std::int32_t result);
  // The world side of the window (main_window_world.cpp): the popup's "Statistics" (WORLD
  // STATS) and "World Top Ten", a cycle against the computer offered to the World Top Ten,
  // and every finished game told to the world statistics.
  void CreateWorldItems();
  void NameWorldItems();
  void OpenWorldStats();
  void OpenWorldTopTen();
  void SendCycleToWorld(std::int32_t total);
  void ReportGameCounters(std::int32_t result, bool completesCycle);
  QAction* worldStats_ = nullptr;
  QAction* worldTopTen_ = nullptr;
  // The duel side of the window (main_window_duel.cpp).
  void CreateDuelControls();
  // The "Welcome!" dialog with the duel fields, shown again after a cancelled wait, until a
  // peer has joined (true) or the player gives up (false).
  bool AskDuelWelcome(TFormWelcome& welcome);
  // Listens or connects, and waits in "Please, wait..." for the handshake.
  bool StartDuelSetup(int side, const QString& address, const QString& port,
                      const QString& playerName);
  // The table of a duel: the server deals, the client waits for the deal.
  void BeginDuelGame();
  // A message from the peer: it waits for a running step, and for the table to be set.
  void PeerMessage(const duel::Incoming& message);
  void ApplyPeerMessage(const duel::Incoming& message);
  void PeerLeft();
  // The peer sent what the game cannot take: the duel ends here, nothing is recorded.
  void DuelBroken(const QString& why);
  // Ends the connection; the peer learns it from the closed socket.
  void CloseDuel();
  // Back at the menu: the next game is against the computer unless a duel is set up again.
  void ForgetDuel();
  void EnableChat(bool on);
  void SendChat();
  void ShowChatLine(int colourIndex, const QString& text);
  void PlaceDuelControls();
  // The tournament side of the window (main_window_tournament.cpp): the menu's button opens
  // the lobby, a taken seat opens the relay connection, the relay's first deal closes the
  // lobby and starts the game; the move clocks; the early ends; the lobby again after it.
  void CreateTournamentControls();
  void PlaceTournamentControls();
  void OpenTournament();
  void OpenTournamentTopTen();
  void OpenRelay(int table, int seat, const QString& host, quint16 port);
  void CloseRelay();
  void FromRelay(const duel::RelayIncoming& block);
  // The players as the lobby seats them, and the table.
  void StartTournamentGame();
  void BeginTournamentGame();
  // After a step: the clock of whoever is to move now, started again when the game moved.
  void FollowTurn();
  void ShowMoveClocks();
  void MoveClockTick();
  // The game ends before its last deal; the notice says how.
  void HaltTournamentGame(const QString& notice, const QString& second);
  void OwnTimeIsUp();
  void CloseSuitDialog();
  void OpponentGone(bool left);
  void RelayLost();
  // Leaving a finished tournament game: the service's new figures into the history, and the
  // lobby again.
  void RecordTournamentGameEnd();
  // Runs one engine step to its end through the door: a click, key or tick that arrives
  // meanwhile is dropped, a close request waits for the step.
  void Step(InputKind kind, const std::function<void()>& step);
  bool AskYesNo(const QString& question);
  std::optional<TableSpot> CardSpotAt(QPoint at) const;
  // A text the engine did not say, in a player's bubble.
  void SayInBubble(int player, const QString& text, char colour);

  // Positions of table places for flights.
  QPoint FlightPoint(TableSpot spot, CardCode card, bool source) const;
  void DropLyingAt(const std::function<bool(const TableSpot&)>& covered);
  QImage RenderTable(const TableScene& scene);
  // FlightScreen.
  void Present(const QRect& rect) override;
  void Sleep(int milliseconds) override;

  TableOptions options_;
  WindowGeometry geometry_;
  TableLayout layout_;
  CardPictures cards_;
  int gameBack_ = 7;  // the back of this game within its set, chosen as each game starts
  ScaledPictures pictures_;
  TableScene scene_;
  MenuLayout menuLayout_;
  MenuLook menuLook_;
  int infoPanelMinute_ = -1;
  bool panelReading_ = false;  // the information panel's figure is being read
  Sounds sounds_;
  FlightPacer pacer_;

  GameState state_;
  RandomSource random_;
  TableComputer computer_;
  Engine engine_;
  GameFlow flow_;

  Screen screen_ = Screen::kSplash;
  QTimer* Timer1 = nullptr;
  TVelCardsButton* Button6 = nullptr;   // "New Player"
  TVelCardsButton* Button11 = nullptr;  // "Exit"
  TVelCardsButton* Button10 = nullptr;  // "Options"
  TVelCardsButton* Button7 = nullptr;
  TVelCardsButton* Button8 = nullptr;
  TVelCardsButton* BHelp = nullptr;
  TVelCardsButton* BAbout = nullptr;
  TVelCardsButton* ImAc = nullptr;  // the account
  GifPlayer* RxGIFAn1 = nullptr;    // "GifMenu1"
  GifPlayer* RxGIFAn2 = nullptr;    // "GifMenu2"
  QMenu* PopupMenu1 = nullptr;
  QAction* exitToMenu_ = nullptr;
  QAction* generalScore_ = nullptr;
  QAction* changeName_ = nullptr;
  QAction* speed_ = nullptr;
  QAction* hint_ = nullptr;
  QAction* review_ = nullptr;
  QAction* help_ = nullptr;
  QAction* about_ = nullptr;
  ClubMenu* clubMenu_ = nullptr;
  // ImCalL, ImCalR and TimerCal: the calendar cards of the menu screen.
  extras::CalendarCards* calendar_ = nullptr;
  // TimerGIF and the recording it feeds (main_window_gif.cpp).
  QTimer* TimerGIF = nullptr;
  std::unique_ptr<extras::GameGifRecorder> gifRecorder_;
  std::unique_ptr<extras::RadioPlayer> radioPlayer_;
  std::unique_ptr<extras::RadioController> radio_;
  QAction* radioItem_ = nullptr;
  extras::RadioPanel* ImRadio = nullptr;
  std::optional<club::ClubDesk> club_;

  std::unique_ptr<online::OnlineSession> online_;

  std::unique_ptr<duel::DuelConnection> duel_;
  std::unique_ptr<PeerLink> duelLink_;
  std::unique_ptr<duel::DuelDispatcher> dispatcher_;
  duel::Side duelSide_ = duel::Side::kServer;
  QString peerName_;
  // What the peer sent before the table was set.
  std::vector<duel::Incoming> earlyMessages_;
  QLineEdit* Edit1 = nullptr;          // the chat line
  TVelCardsButton* BitBtn1 = nullptr;  // its send button
  SecretBuffer typedOnSend_;
  bool peerHandShown_ = false;

  TVelCardsButton* ImTR = nullptr;  // the online tournament
  QTimer* TimerTimer = nullptr;     // the move clock's second
  TFormTour* lobby_ = nullptr;      // while the lobby is open
  std::unique_ptr<duel::RelayConnection> relay_;
  duel::MoveClock moveClock_;
  std::array<int, 6> turnProgress_{};
  // 0 none, 1 the relay connection is being made, 2 announced, 10 the game has ended.
  int tournamentStatus_ = 0;
  int tournamentSide_ = 0;
  int tournamentTable_ = 0;
  bool relayError_ = false;      // the relay connection failed; the lobby says so
  bool lobbyAfterGame_ = false;  // a tournament game was left: the lobby opens again
  online::TVelClient tourRecordAtOpen_;
  std::array<QString, 3> playerPictures_;  // [1] the other player's, [2] the own

  InputDoor door_;
  bool closeConfirmed_ = false;
  // The running step came from a click on the hand: its touch follows "Salute" on cards.
  bool cardStep_ = false;
  // While a card flies or the touch effect plays, the window shows this picture.
  bool overlay_ = false;
  QImage work_;
  QString lastName_;
  std::filesystem::path programFolder_;
  storage::Settings settings_;
  bool saveSettings_ = false;
};

}  // namespace klondar::table
