// klondar-server as a club runs it, in a process of its own on 127.0.0.1 on a free port,
// and the HTTP exchanges of the game with it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace klondar::server::testing {

class RunningServer {
 public:
  // Starts the server on the data folder with any extra options, its relay on ten ports
  // that were free; Port() is 0 when it did not come up, and Log() says why.
  RunningServer(const QString& dataFolder, const QStringList& options = {});
  ~RunningServer();

  quint16 Port() const { return port_; }
  // The relay's base port: table T is on RelayBase() + T.
  quint16 RelayBase() const { return relayBase_; }
  QString Log();
  QString Url(const QString& path) const;

  struct Reply {
    int status = 0;  // 0: no answer
    QByteArray body;
  };
  // A POST with the game's form body and user agent; a GET.
  Reply Post(const QString& path, const QByteArray& body);
  Reply Get(const QString& path);

 private:
  QProcess process_;
  QString log_;
  quint16 port_ = 0;
  quint16 relayBase_ = 0;
};

// A form body as the game writes it: fields in order, text in cp1251, percent-encoded.
QByteArray FormOf(const QStringList& fields);

}  // namespace klondar::server::testing
