// Drives main windows in duels over 127.0.0.1 as players do: windows on a club folder,
// the "Welcome!" dialog answered for a role, one decision at a time at the table, and two
// windows of one program set up against each other.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>

#include "engine/engine.h"
#include "gui_driver.h"
#include "table/dialogs/suit_dialog.h"
#include "table/look/skin_button.h"

namespace klondar::table::testing {

inline TableOptions DuelOptions(int flightSpeed = 6) {
  TableOptions options;
  options.flightSpeed = flightSpeed;
  options.sounds = false;
  options.saluteButtons = false;
  options.saluteCards = false;
  options.pausePercent = 2;
  return options;
}

// windowSize as the settings file holds it: 1 small, 3 average 1, 4 average 2, 5 large.
inline std::unique_ptr<TForm1> OpenDuelWindow(const std::filesystem::path& home, std::uint64_t seed,
                                              int flightSpeed = 6, int windowSize = 1) {
  if (!PrepareClubFiles(home, nullptr).usable) return nullptr;
  auto window = std::make_unique<TForm1>(DuelOptions(flightSpeed), home, seed);
  storage::Settings settings = QuickGameSettings();
  settings.duelMode = true;
  settings.flyingCards = true;  // a peer's message must wait for a card in flight
  settings.flightSpeed = flightSpeed;
  settings.windowSize = windowSize;
  window->UseSettings(settings);
  window->UseClub(true, true);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  QTest::keyClick(window.get(), Qt::Key_Space);
  if (window->CurrentScreen() != Screen::kMenu) return nullptr;
  return window;
}

inline quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// The "Welcome!" dialog of a duel answered with a name, a role and the port.
inline void AnswerWelcome(QWidget* dialog, const QString& name, bool server, quint16 port) {
  auto* edit = dialog->findChild<QLineEdit*>("NameEdit");
  edit->clear();
  QTest::keyClicks(edit, name);
  Click(dialog->findChild<QRadioButton*>(server ? "ServerRadio" : "ClientRadio"));
  if (!server) {
    auto* address = dialog->findChild<QLineEdit*>("AddressEdit");
    address->clear();
    QTest::keyClicks(address, "127.0.0.1");
  }
  auto* portEdit = dialog->findChild<QLineEdit*>("PortEdit");
  portEdit->clear();
  QTest::keyClicks(portEdit, QString::number(port));
  Click(ButtonOf(dialog, "OkButton"));
}

// One decision of the window's player when the table offers one: pass first on odd deals
// and take on even ones, exchange the seven, play the first card allowed, sum the game up
// and leave it.
inline bool ActAtTable(TForm1& window) {
  if (window.StepRunning() || window.CurrentScreen() != Screen::kTable) return false;
  const GameState& s = window.State();
  QPushButton* b7 = ButtonOf(&window, "Button7");
  QPushButton* b8 = ButtonOf(&window, "Button8");
  const auto offered = [](QPushButton* b) { return b->isVisible() && b->isEnabled(); };
  if (s.phase == phase::kPlayLocal) return PlayFirstLegalCard(window);
  if (s.phase == phase::kBid1Local && offered(b8)) {
    Click(s.dealNumber % 2 == 1 ? b8 : b7);
    return true;
  }
  if (s.phase == phase::kGameOver && s.gameSummarised != 0 && offered(b8)) {
    Click(b8);
    return true;
  }
  if (offered(b7)) {
    Click(b7);
    return true;
  }
  return false;
}

// Stage 2: pass on odd deals, so that both passing throws the deal in; name a suit on even.
// Both sides of a duel number their deals alike, so one window tells the deal for both.
inline ModalAnswerer TrumpAnswers(TForm1& window) {
  return ModalAnswerer("TFormMastKlo", [&window](QWidget* dialog) {
    auto* mast = static_cast<TFormMastKlo*>(dialog);
    if (window.State().dealNumber % 2 == 1) {
      Click(mast->PassButton());
      return;
    }
    for (int suit = 1; suit <= 4; ++suit) {
      if (mast->SuitButton(suit)->isEnabled()) {
        Click(mast->SuitButton(suit));
        return;
      }
    }
  });
}

// Two windows at their menus in a duel with each other, set up through their dialogs: the
// server's player is Sam, the client's Cleo, whose "New Player" is pressed while the server
// waits in "Please, wait...". True once both are at the table and the client holds its
// first six cards.
inline bool StartTwoWindowDuel(TForm1& server, TForm1& client) {
  const quint16 port = FreePort();
  bool serverAsked = false;
  ModalAnswerer welcome("TFormWelcome", [&](QWidget* dialog) {
    const bool serves = !serverAsked;
    serverAsked = true;
    AnswerWelcome(dialog, serves ? "Sam" : "Cleo", serves, port);
  });
  bool clientStarted = false;
  ModalAnswerer wait("TFormWait", [&](QWidget* dialog) {
    QPushButton* ok = ButtonOf(dialog, "ButtonOk");
    if (ok == nullptr || !ok->isVisible()) return;  // the client's closes by itself
    if (!clientStarted) {
      clientStarted = true;
      ButtonOf(&client, "Button6")->click();
    }
    if (ok->isEnabled()) Click(ok);
  });
  ButtonOf(&server, "Button6")->click();
  return WaitFor([&] { return server.CurrentScreen() == Screen::kTable; }) &&
         client.CurrentScreen() == Screen::kTable && server.InDuel() && client.InDuel() &&
         WaitFor([&] { return client.State().handCount[2] == 6; });
}

// A chat line typed into the window's chat line and sent with Enter; false when the line
// is not open.
inline bool SendChatLine(TForm1& window, const QString& text) {
  auto* edit = window.findChild<QLineEdit*>("Edit1");
  if (!edit->isEnabled()) return false;
  edit->insert(text);  // typed keys cannot carry Cyrillic letters
  QTest::keyClick(edit, Qt::Key_Return);
  return true;
}

inline QStringList ChatLines(const TForm1& window) {
  QStringList lines;
  for (const ChatLine& line : window.Scene().chat.Lines()) {
    if (!line.text.isEmpty()) lines << line.text;
  }
  return lines;
}

}  // namespace klondar::table::testing
