// The online tournament's endpoint: the lobby of ten tables with two seats, the relay's
// address, the members' tournament records, their top ten and places. The lobby lives in
// memory: a seat is held by a member who took it with the member's password, from the
// address the request came from, until the member gives it up, the player's relay
// connection closes, or the seat was never connected within a minute. The relay's report
// of a finished game ("o" from seat 1) enters both players' records.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QString>
#include <array>
#include <vector>

#include "accounts.h"
#include "form_body.h"
#include "relay_table.h"
#include "tournament_records.h"

namespace klondar::server {

class TournamentLobby : public QObject {
  Q_OBJECT

 public:
  // relayBase: table N's relay listens on relayBase + N.
  TournamentLobby(QSqlDatabase db, Accounts& accounts, quint16 relayBase,
                  const std::vector<RelayTable*>& relays, QObject* parent = nullptr);

  // relayHost: the address the relay is reached at, as the lobby tells it.
  QByteArray Handle(const FormBody& form, const QHostAddress& sender, const QString& relayHost);

 private:
  struct Seat {
    QString nick = "X";
    TourRecord record;
    QString country = "X", city = "X", sex = "X", ip = "X";
    bool connected = false;  // its player's relay connection was seen
    QElapsedTimer taken;
    bool Free() const { return nick == "X"; }
  };
  using Table = std::array<Seat, 2>;

  QByteArray Tables(const QString& relayHost);
  QByteArray UpdateSeat(const FormBody& form, int seat, const QHostAddress& sender);
  QByteArray ReadSeat(const FormBody& form, int seat);
  QByteArray ReadRating(const FormBody& form);
  QByteArray TopTen(TourOrder order);
  QByteArray Place(const FormBody& form, TourOrder order);
  // Frees the seats taken long ago whose players never reached the relay.
  void FreeStaleSeats();
  void SeatChanged(int table, int seat, bool connected);
  void GameReported(int table, int first, int second);
  static QByteArray SeatValues(const Seat& seat);

  Accounts& accounts_;
  TournamentRecords records_;
  quint16 relayBase_;
  std::array<Table, kRelayTables> tables_;
};

}  // namespace klondar::server
