// "WORLD ONLINE TOURNAMENT": the lobby of ten tables with two seats each. A seat is taken or
// given up at the club's service; a taken seat opens the relay connection through the main
// window, which closes the lobby when the relay deals. The lobby is read again every 10
// seconds; while a seat is held it cannot be closed.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "online/club_service.h"
#include "online/tournament_seats.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace klondar::table {

class TVelCardsButton;

// What the lobby asks of the window that owns the relay connection.
struct TournamentRelay {
  // A seat was taken: connect to the relay of its table and announce the seat.
  std::function<void(int table, int seat, const QString& host, quint16 port)> open;
  // The seat was given up: "disA" to the relay and the connection closed.
  std::function<void()> leave;
  // The relay connection failed since the last question (and the failure is forgotten).
  std::function<bool()> takeError;
  // "Top 10".
  std::function<void()> topTen;
  // A sound of the game's.
  std::function<void(const QString& name)> sound;
};

class TFormTour : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRefreshMs = 10000;
  static constexpr int kRelayCheckMs = 1000;
  // The nick whose lobby offers the relay-address field.
  static constexpr const char* kKeeperNick = "ClubKeeper";

  TFormTour(online::ClubService& club, const online::TVelUser& user, QString outsideAddress,
            int design, TournamentRelay relay, QWidget* parent);

  void RefreshLobby();
  void ShowOwnTourRecord();
  // A click on a seat button.
  void SeatClicked(int table, int seat);
  // The relay dealt: the seat becomes the game's and the lobby closes.
  void GameStarts();

  online::HeldSeat Held() const { return held_; }
  const online::TVelClient& OwnRecord() const { return own_; }
  bool ServerOn() const { return serverOn_; }
  TVelCardsButton* SeatButtonAt(int table, int seat) const;
  QString Welcome() const;
  // The six values of the own-record panel, top to bottom.
  QString OwnValue(int row) const;

 public slots:
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CheckRelay();
  void ClearHeldSeat(char sex);
  void EnableLobbyButtons();

  online::ClubService& club_;
  const online::TVelUser user_;
  int design_;
  TournamentRelay relay_;
  online::TVelClient own_;
  online::HeldSeat held_;
  bool serverOn_ = false;
  QString relayAddress_ = QStringLiteral("127.0.0.1");
  int relayBasePort_ = 0;
  std::array<std::array<TVelCardsButton*, 2>, online::kTourTables> seats_{};
  std::array<QLabel*, 6> ownValues_{};
  QLabel* welcome_ = nullptr;
  QLabel* serverLamp_ = nullptr;
  QLineEdit* relayField_ = nullptr;
  TVelCardsButton* refresh_ = nullptr;
  TVelCardsButton* close_ = nullptr;
  TVelCardsButton* topTen_ = nullptr;
  QTimer* refreshTimer_ = nullptr;
  QTimer* relayTimer_ = nullptr;
};

}  // namespace klondar::table
