// Ending a connection whose last messages must still go out.
#pragma once

#include <QTcpSocket>

namespace klondar::duel {

// The owner hears nothing more of the socket; what was written goes out before the
// connection ends, and the socket, outliving its owner for that, deletes itself then.
inline void EndGracefully(QTcpSocket* socket, QObject* owner) {
  socket->disconnect(owner);
  socket->setParent(nullptr);
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
  if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

}  // namespace klondar::duel
