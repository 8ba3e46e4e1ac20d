#include "tournament_lobby.h"

#include "storage/cp1251.h"

namespace klondar::server {

namespace {

const QByteArray kRefused = "no";
const QByteArray kTaken = "is";
const QByteArray kDone = "ok";
const QByteArray kFailed = "error";
// The game's code as the tournament's operations name it in their fields.
const std::string kGame = "37";
// A seat whose player has not reached the relay in this time is free again.
constexpr qint64 kSeatWaitMs = 60000;
// The lobby's greeting; "_" stands for a space.
const QByteArray kWelcome = "Welcome_to_the_Klondar_club_tournament!";

QByteArray Bytes(const QString& text) {
  return QByteArray::fromStdString(storage::Utf8ToCp1251(text.toStdString()));
}

QString Value(const FormBody& form, const std::string& name) {
  return QString::fromStdString(form.Text(name).value_or(""));
}

QString Key(const QString& nick) { return nick.toLower(); }

// The address the game compares: IPv4 without its IPv6 wrapping.
QString ShownAddress(const QHostAddress& address) {
  bool ipv4 = false;
  const quint32 v4 = address.toIPv4Address(&ipv4);
  return ipv4 ? QHostAddress(v4).toString() : address.toString();
}

}  // namespace

TournamentLobby::TournamentLobby(QSqlDatabase db, Accounts& accounts, quint16 relayBase,
                                 const std::vector<RelayTable*>& relays, QObject* parent)
    : QObject(parent), accounts_(accounts), records_(std::move(db)), relayBase_(relayBase) {
  for (RelayTable* relay : relays) {
    connect(relay, &RelayTable::SeatChanged, this, &TournamentLobby::SeatChanged);
    connect(relay, &RelayTable::GameReported, this, &TournamentLobby::GameReported);
  }
}

QByteArray TournamentLobby::Handle(const FormBody& form, const QHostAddress& sender,
                                   const QString& relayHost) {
  FreeStaleSeats();
  if (form.Has("readtable10")) return Tables(relayHost);
  if (form.Has("serverinforead")) return "$Y " + kWelcome + "$";
  for (const int seat : {1, 2}) {
    const std::string digit = std::to_string(seat);
    if (form.Has("clienton" + digit)) return UpdateSeat(form, seat, sender);
    if (form.Has("readclient" + digit)) return ReadSeat(form, seat);
  }
  if (form.Has("readrating" + kGame)) return ReadRating(form);
  const std::pair<char, TourOrder> orders[] = {
      {'s', TourOrder::kScore}, {'r', TourOrder::kRating}, {'k', TourOrder::kGames}};
  for (const auto& [key, order] : orders) {
    if (form.Has(std::string("top10") + key + kGame)) return TopTen(order);
    if (form.Has(std::string("place") + key + kGame)) return Place(form, order);
  }
  return kRefused;
}

QByteArray TournamentLobby::SeatValues(const Seat& seat) {
  return QByteArrayList{Bytes(seat.nick),
                        QByteArray::number(seat.record.score),
                        QByteArray::number(seat.record.kon),
                        QByteArray::number(seat.record.rating),
                        Bytes(seat.country),
                        Bytes(seat.city),
                        Bytes(seat.sex),
                        Bytes(seat.ip)}
      .join(' ');
}

QByteArray TournamentLobby::Tables(const QString& relayHost) {
  QByteArray reply;
  for (int n = 1; n <= kRelayTables; ++n) {
    const Table& table = tables_[static_cast<std::size_t>(n - 1)];
    // Value 1 is the table's number; then host, port, three reserved values, the seats.
    reply += "$" + QByteArray::number(n) + " " + relayHost.toLatin1() + " " +
             QByteArray::number(relayBase_ + n) + " X 0 X " + SeatValues(table[0]) + " " +
             SeatValues(table[1]) + "*";
  }
  return reply;
}

QByteArray TournamentLobby::UpdateSeat(const FormBody& form, int seat, const QHostAddress& sender) {
  const std::optional<std::int32_t> number = form.Number("num");
  const std::optional<std::int32_t> action = form.Number("can");
  if (!number || *number < 1 || *number > kRelayTables || !action || *action < 0 || *action > 2) {
    return kRefused;
  }
  const std::string digit = std::to_string(seat);
  const QString nick = Value(form, "nick" + digit);
  const std::string password = form.Text("pw").value_or("");
  Table& table = tables_[static_cast<std::size_t>(*number - 1)];
  Seat& place = table[static_cast<std::size_t>(seat - 1)];
  if (*action == 1) {
    // A member takes a seat with the member's password; the record shown is the store's.
    if (!accounts_.SignedIn(nick, password)) return kRefused;
    if (!place.Free() || (seat == 2 && table[0].Free())) return kTaken;
    for (const Table& other : tables_) {
      for (const Seat& held : other) {
        if (Key(held.nick) == Key(nick)) return kTaken;
      }
    }
    const std::optional<TourRecord> record = records_.Read(nick);
    if (!record) return kFailed;
    Seat taken;
    taken.nick = nick;
    taken.record = *record;
    taken.country = Value(form, "country" + digit);
    taken.city = Value(form, "city" + digit);
    taken.sex = Value(form, "sex" + digit).left(1);
    for (QString* text : {&taken.country, &taken.city, &taken.sex}) {
      // A record's values are single words.
      if (text->isEmpty() || text->contains(' ') || text->contains('$') || text->contains('*') ||
          text->size() > 30) {
        *text = "X";
      }
    }
    taken.ip = ShownAddress(sender);
    taken.taken.start();
    place = taken;
    return kDone;
  }
  if (place.Free()) return kDone;
  // Giving up or clearing sends the blank record: the member who asks is named by "nick="
  // with the member's password. The holder frees the seat; seat 1's player also frees
  // seat 2 of the table when that seat never reached the relay (after seat 1's connection
  // failed).
  const QString asking = Value(form, "nick");
  if (!accounts_.SignedIn(asking, password)) return kRefused;
  const bool holder = Key(place.nick) == Key(asking);
  const bool partner =
      *action == 0 && seat == 2 && !place.connected && Key(table[0].nick) == Key(asking);
  if (!holder && !partner) return kTaken;
  place = Seat{};
  return kDone;
}

QByteArray TournamentLobby::ReadSeat(const FormBody& form, int seat) {
  const std::optional<std::int32_t> number = form.Number("num");
  if (!number || *number < 1 || *number > kRelayTables) return kRefused;
  return "$" + SeatValues(tables_[static_cast<std::size_t>(*number - 1)][seat - 1]) + "$";
}

QByteArray TournamentLobby::ReadRating(const FormBody& form) {
  const std::optional<TourRecord> record = records_.Read(Value(form, "nick"));
  if (!record) return kRefused;
  return "$" + QByteArray::number(record->score) + " " + QByteArray::number(record->kon) + " " +
         QByteArray::number(record->rating) + "$";
}

QByteArray TournamentLobby::TopTen(TourOrder order) {
  return records_.TopTen(order).value_or(kFailed);
}

QByteArray TournamentLobby::Place(const FormBody& form, TourOrder order) {
  const char* field = order == TourOrder::kScore    ? "score1"
                      : order == TourOrder::kRating ? "rating1"
                                                    : "kon1";
  const std::optional<std::int32_t> value = form.Number(field);
  if (!value) return kRefused;
  const std::optional<qint64> place = records_.Place(order, *value);
  return place ? "$" + QByteArray::number(*place) : kFailed;
}

void TournamentLobby::FreeStaleSeats() {
  for (Table& table : tables_) {
    for (Seat& seat : table) {
      if (!seat.Free() && !seat.connected && seat.taken.isValid() &&
          seat.taken.elapsed() > kSeatWaitMs) {
        seat = Seat{};
      }
    }
  }
}

void TournamentLobby::SeatChanged(int table, int seat, bool connected) {
  if (table < 1 || table > kRelayTables || seat < 1 || seat > 2) return;
  Seat& place = tables_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
  if (place.Free()) return;
  if (connected) {
    place.connected = true;
  } else {
    // The player left the relay: the seat is free for the next one.
    place = Seat{};
  }
}

void TournamentLobby::GameReported(int table, int first, int second) {
  if (table < 1 || table > kRelayTables || first != -second) return;
  const Table& seats = tables_[static_cast<std::size_t>(table - 1)];
  if (seats[0].Free() || seats[1].Free()) return;
  records_.RecordGame(seats[0].nick, seats[1].nick, first);
}

}  // namespace klondar::server
