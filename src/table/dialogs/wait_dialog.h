// The "Please, wait..." dialog of a duel's set-up: it shows what the program waits for
// while the connection is made elsewhere, and is told when the peer has come. A server's
// player then starts the game with "Ok"; a client's dialog closes by itself.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace klondar::table {

class GifPlayer;

class TFormWait : public QDialog {
  Q_OBJECT

 public:
  // The status line starts with the text; the lines about connected players are hidden,
  // "Ok" is off and "Cancel" on.
  TFormWait(const QString& status, QWidget* parent);

  // While set, every tick of the one-second timer shows "There are no accessible games".
  void SetNoGames(bool on);
  // The second player has come: its line shows, "Ok" comes on and "Cancel" off.
  void PeerConnected();
  // The client's handshake is answered: the dialog closes as accepted.
  void AcceptConnected();

  // Escape and the window's close box act as "Cancel", and only while it is on.
  void reject() override;

 private:
  void Tick();

  QLabel* status_ = nullptr;
  std::array<QLabel*, 3> players_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  GifPlayer* animation_ = nullptr;
  QTimer* timer_ = nullptr;
  bool noGames_ = false;
};

}  // namespace klondar::table
