// The addresses the duel's server can give the other player: the machine's own, the one
// the internet sees, and the loop.
#pragma once

#include <QString>
#include <QStringList>

namespace klondar::table {

inline constexpr int kAddressFields = 6;
inline constexpr char kLoopAddress[] = "127.0.0.1";

// The IPv4 addresses of the machine's network interfaces, the loop left out.
QStringList OwnIpv4Addresses();

// The fields' texts in order: the own addresses, as many as leave room for the other two,
// then the outside address (an empty field when unknown), then the loop.
QStringList ShownAddresses(const QStringList& own, const QString& outside);

}  // namespace klondar::table
