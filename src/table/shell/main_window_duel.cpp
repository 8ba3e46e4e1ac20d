// The main window's duel side: setting the duel up from the "Welcome!" dialog, the waiting
// dialog, the peer's messages through the one door, the chat line, and the ends of a duel.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "duel/duel_setup.h"
#include "duel/handshake.h"
#include "engine/engine_words.h"
#include "online/club_address.h"
#include "online/web_exchange.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/suit_dialog.h"
#include "table/dialogs/wait_dialog.h"
#include "table/dialogs/welcome_dialog.h"
#include "table/look/fonts.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/scene/table_painter.h"
#include "table/shell/main_window.h"

namespace klondar::table {

void TForm1::CreateDuelControls() {
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaxLength(static_cast<int>(duel::kChatWidth));
  Edit1->hide();
  // Enter sends the line and goes no further: the table would take it for its main button.
  Edit1->installEventFilter(this);
  BitBtn1 = new TVelCardsButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->SetColorSB(SkinColour::DNavy);
  BitBtn1->setFocusPolicy(Qt::StrongFocus);
  BitBtn1->hide();
  BitBtn1->installEventFilter(this);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::SendChat);
}

void TForm1::PlaceDuelControls() {
  Edit1->setGeometry(layout_.chatLine);
  Edit1->setFont(TableFont(ChatFontPixels(geometry_), false));
  // The line is drawn like the chat log above it, and typed in the colour its text will
  // take there; switched off, it fades into the cloth as the table's buttons do.
  const QString ink =
      ChatPanel::Colour(relay_ ? tournamentSide_ : static_cast<int>(duelSide_)).name();
  Edit1->setStyleSheet(
      QStringLiteral(
          "QLineEdit { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #fbf7eb,"
          " stop: 1 #e9e1cb); border: %1px solid #d6ba70; border-radius: %2px;"
          " padding: 0 %3px; color: %4; selection-background-color: #d6ba70;"
          " selection-color: %4; }"
          " QLineEdit:disabled { background: rgba(251, 247, 235, 90);"
          " border-color: rgba(214, 186, 112, 120); color: rgba(60, 60, 40, 120); }")
          .arg(std::max(1, geometry_.Scaled(1)))
          .arg(geometry_.Scaled(5))
          .arg(geometry_.Scaled(3))
          .arg(ink));
  BitBtn1->setGeometry(layout_.chatSend);
  BitBtn1->SetFontPixels(geometry_.Scaled(20));
  BitBtn1->SetHeightSB(SkinHeight::D30);
  // A square button: an arrow says "send", the hint says it in words.
  BitBtn1->setText(QStringLiteral("\u00BB"));
  BitBtn1->setToolTip(Text(Word::kSend));
  BitBtn1->setAccessibleName(Text(Word::kSend));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (TableButtonKey(watched, event)) return true;
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      SendChat();
      return true;
    }
  }
  if (watched == BitBtn1) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      typedOnSend_.Reset();
    } else if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!key->text().isEmpty() && typedOnSend_.Type(key->text()) && InDuel()) {
        peerHandShown_ = !peerHandShown_;
        DrawHand(1, false);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm1::AskDuelWelcome(TFormWelcome& welcome) {
  welcome.ForDuel({1, QString::fromStdString(settings_.duelAddress),
                   QString::fromStdString(settings_.duelPort)},
                  programFolder_);
  // The address the internet sees comes from the club's service, with the wait cursor.
  welcome.SetOutsideAddressSource([this] {
    online::WebExchange web([](bool busy) {
      if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
      } else {
        QApplication::restoreOverrideCursor();
      }
    });
    return online::ReadOutsideAddress(web, online::ReadClubAddress(programFolder_)).value_or("");
  });
  // A cancelled wait comes back to the dialog as it was left.
  while (welcome.exec() == QDialog::Accepted) {
    const DuelFields fields = welcome.Duel();
    settings_.duelAddress = fields.address.toStdString();
    settings_.duelPort = fields.port.toStdString();
    if (StartDuelSetup(fields.side, fields.address, fields.port, welcome.PlayerName())) {
      return true;
    }
  }
  return false;
}

bool TForm1::StartDuelSetup(int side, const QString& address, const QString& port,
                            const QString& playerName) {
  const std::optional<std::uint16_t> portNumber = duel::ParsePort(port.toStdString());
  if (!portNumber) return false;
  duelSide_ = side == 1 ? duel::Side::kServer : duel::Side::kClient;
  const bool server = duelSide_ == duel::Side::kServer;
  peerName_.clear();
  earlyMessages_.clear();

  TFormWait wait(Text(server ? Word::kWaitingForPlayers : Word::kWaitingForGame), this);
  QPointer<TFormWait> waiting(&wait);
  duel::DuelConnection::Handlers handlers;
  handlers.peerJoined = [this, waiting, server](const QString& name) {
    peerName_ = name;
    if (waiting.isNull()) return;
    if (server) {
      waiting->PeerConnected();
    } else {
      waiting->AcceptConnected();
    }
  };
  handlers.failed = [waiting](const QString&) {
    if (!waiting.isNull()) waiting->SetNoGames(true);
  };
  handlers.received = [this](const duel::Incoming& message) { PeerMessage(message); };
  handlers.peerLeft = [this] { PeerLeft(); };
  duel_ = std::make_unique<duel::DuelConnection>(duelSide_, playerName.toStdString(), handlers);
  if (server) {
    QString why;
    if (!duel_->Listen(*portNumber, &why)) {
      duel_.reset();
      Tell(this, "DuelListenError", Text(Word::kIncorrectPort) + "\n" + why);
      return false;
    }
  } else {
    duel_->Connect(address, *portNumber);
    // Until the server answers, a second's wait already says there is no game.
    wait.SetNoGames(true);
  }
  const bool connected = wait.exec() == QDialog::Accepted && duel_ && duel_->Joined();
  if (!connected) {
    duel_.reset();
    return false;
  }
  return true;
}

void TForm1::BeginDuelGame() {
  const bool server = duelSide_ == duel::Side::kServer;
  engine_.Modes() = GameModes{true, static_cast<int>(duelSide_), false, 0};
  duelLink_ = std::make_unique<duel::DuelPeerLink>([this](std::string bytes) {
    if (duel_) duel_->Send(bytes);
  });
  engine_.SetPeer(duelLink_.get());
  dispatcher_ = std::make_unique<duel::DuelDispatcher>(duelSide_, engine_, *this);
  peerHandShown_ = false;
  scene_.chatShown = true;
  scene_.chat.Clear();
  PlaceDuelControls();
  Edit1->clear();
  Edit1->show();
  BitBtn1->show();
  // The client's chat opens with the first deal.
  EnableChat(server);
  Step(InputKind::kButton, [this, server] {
    if (server) {
      engine_.StartDeal(false);
    } else {
      engine_.AwaitFirstDeal();
    }
  });
  for (const duel::Incoming& message : std::exchange(earlyMessages_, {})) PeerMessage(message);
}

void TForm1::PeerMessage(const duel::Incoming& message) {
  if (!dispatcher_) {
    earlyMessages_.push_back(message);
    return;
  }
  Step(InputKind::kPeerMessage, [this, message] { ApplyPeerMessage(message); });
}

void TForm1::ApplyPeerMessage(const duel::Incoming& message) {
  // The duel may have ended while this message waited for a step.
  if (!dispatcher_ || state_.tableActive == 0) return;
  const duel::DispatchResult result = dispatcher_->Apply(message);
  switch (result.outcome) {
    case duel::Dispatched::kApplied:
      if (std::holds_alternative<duel::DealMessage>(message)) EnableChat(true);
      break;
    case duel::Dispatched::kChat:
      // A duel colours every line by the local side, a tournament by the sender's seat.
      ShowChatLine(InTournament() ? 3 - tournamentSide_ : static_cast<int>(duelSide_),
                   QString::fromStdString(result.text));
      PlayWaveResource("WToMenK", false);
      break;
    case duel::Dispatched::kPeerName:
      break;
    case duel::Dispatched::kRefused:
      DuelBroken(QString::fromStdString(result.text));
      break;
  }
}

void TForm1::PeerLeft() {
  // The trump dialog of a running step is closed as if passed, so that the step can end
  // and the player learns at once why the game stops.
  if (auto* suit = findChild<TFormMastKlo*>(); suit != nullptr && suit->isVisible()) {
    suit->PassButton()->click();
  }
  Step(InputKind::kPeerMessage, [this] {
    EnableChat(false);
    CloseDuel();
    // After the final result, or away from the table, the peer's leaving says nothing.
    if (screen_ != Screen::kTable || state_.tableActive == 0 || state_.gameFinished != 0) return;
    PlayWaveResource("WWrongs", false);
    const QString who = Text(duelSide_ == duel::Side::kServer ? Word::kClient : Word::kServer);
    Tell(this, "PeerInterrupted",
         who + " " + Text(Word::kHasInterruptedGame) + "\n\r" + Text(Word::kPressOkForExit),
         QMessageBox::Critical);
    // An interrupted duel is not the player's fault: the member's record stays as it was.
    if (club_) club_->Unseat();
    state_.tableActive = 0;
  });
}

void TForm1::DuelBroken(const QString& why) {
  EnableChat(false);
  CloseDuel();
  PlayWaveResource("WWrongs", false);
  Tell(this, "PeerBroken",
       Text(Word::kDuelPeerBroken) + "\n" + why + "\n\r" + Text(Word::kPressOkForExit),
       QMessageBox::Critical);
  if (club_) club_->Unseat();
  state_.tableActive = 0;
}

void TForm1::CloseDuel() {
  CloseRelay();
  if (!duel_) return;
  duel_->Close();
  // The connection may be the one whose handler is running: it goes when the handler is done.
  duel_.release()->deleteLater();
}

void TForm1::ForgetDuel() {
  CloseDuel();
  engine_.Modes() = GameModes{};
  engine_.SetPeer(nullptr);
  dispatcher_.reset();
  duelLink_.reset();
  earlyMessages_.clear();
  peerHandShown_ = false;
  Edit1->hide();
  BitBtn1->hide();
}

void TForm1::EnableChat(bool on) {
  Edit1->setEnabled(on);
  BitBtn1->setEnabled(on);
}

void TForm1::SendChat() {
  const QString text = Edit1->text();
  if (text.isEmpty() || (!duel_ && !relay_) || !BitBtn1->isEnabled()) return;
  if (relay_) {
    relay_->Send(duel::FormatChat(text.toStdString()));
    ShowChatLine(tournamentSide_, text);
  } else {
    duel_->Send(duel::FormatChat(text.toStdString()));
    ShowChatLine(static_cast<int>(duelSide_), text);
  }
  Edit1->clear();
}

void TForm1::ShowChatLine(int colourIndex, const QString& text) {
  AppendChatLine(scene_, geometry_, colourIndex, text);
  update(layout_.chatLog);
}

}  // namespace klondar::table
