/*
 * Collects the machine's IPv4 addresses and orders the texts of the address fields.
 */
#include "table/dialogs/ip_addresses.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace klondar::table {

QStringList OwnIpv4Addresses() {
  QStringList own;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
      own << address.toString();
    }
  }
  return own;
}

QStringList ShownAddresses(const QStringList& own, const QString& outside) {
  // At most four own addresses are kept, so together with the outside address and the loop there
  // are never more than six texts.
  QStringList shown = own.mid(0, kAddressFields - 2);
  shown << outside << kLoopAddress;
  return shown;
}

}  // namespace klondar::table
