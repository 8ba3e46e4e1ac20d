#include "server_options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QMap>
#include <QTextStream>

namespace klondar::server {

namespace {

const QStringList kNames = {"listen",     "http-port",   "relay-port",     "data",
                            "database",   "chat-paused", "top-ten-paused", "request-timeout",
                            "chat-pause", "relay-tables"};

ParsedOptions Refuse(const QString& why) { return {std::nullopt, why, 2}; }

// "name = value" lines; "#" starts a comment line.
std::optional<QMap<QString, QString>> ReadConfigFile(const QString& path, QString* why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *why = "cannot read " + path + ": " + file.errorString();
    return std::nullopt;
  }
  QMap<QString, QString> values;
  QTextStream in(&file);
  int number = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    ++number;
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype equals = line.indexOf('=');
    const QString name = line.left(equals).trimmed();
    if (equals < 0 || !kNames.contains(name)) {
      *why = QString("%1 line %2: not a setting: %3").arg(path).arg(number).arg(line);
      return std::nullopt;
    }
    values[name] = line.mid(equals + 1).trimmed();
  }
  return values;
}

std::optional<quint16> Port(const QString& text) {
  bool ok = false;
  const uint port = text.toUInt(&ok);
  if (!ok || port > 65535) return std::nullopt;
  return static_cast<quint16>(port);
}

std::optional<bool> Switch(const QString& text) {
  if (text == "yes" || text == "true" || text == "1") return true;
  if (text == "no" || text == "false" || text == "0") return false;
  return std::nullopt;
}

}  // namespace

ParsedOptions ParseServerOptions(const QStringList& arguments, const QString& defaultData) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "The club's web service and the tournament relay of Klondar.\n"
      "Every setting may also stand in the configuration file as \"name = value\".");
  const QCommandLineOption help({"h", "help"}, "Shows this help.");
  const QCommandLineOption version("version", "Shows the version.");
  const QCommandLineOption config("config", "Reads settings from FILE first.", "FILE");
  const QCommandLineOption listen("listen", "The address to serve on (default 127.0.0.1).", "ADDR");
  const QCommandLineOption httpPort("http-port", "The web service's port (default 25680).", "N");
  const QCommandLineOption relayPort(
      "relay-port", "The relay's base port: table T listens on N + T (default 25700).", "N");
  const QCommandLineOption data("data", "The data folder, created on first start.", "DIR");
  const QCommandLineOption database(
      "database", "postgresql://user:password@host:port/name (default: SQLite in the data folder).",
      "URL");
  const QCommandLineOption chatPaused("chat-paused", "Tells the game that the chat is paused.",
                                      "yes|no");
  const QCommandLineOption topTenPaused(
      "top-ten-paused", "Tells the game that the World Top Ten is paused.", "yes|no");
  const QCommandLineOption requestTimeout(
      "request-timeout", "Closes a request unfinished (or a connection idle) after MS (10000).",
      "MS");
  const QCommandLineOption chatPause(
      "chat-pause", "The least time between two chat posts from one address, MS (3000).", "MS");
  const QCommandLineOption relayTables(
      "relay-tables", "How many relay tables listen, 10 to 1000 (10: the lobby's).", "N");
  parser.addOptions({help, version, config, listen, httpPort, relayPort, data, database, chatPaused,
                     topTenPaused, requestTimeout, chatPause, relayTables});
  if (!parser.parse(arguments)) return Refuse(parser.errorText());
  if (parser.isSet(help)) return {std::nullopt, parser.helpText(), 0};
  if (parser.isSet(version)) return {std::nullopt, "klondar-server " KLONDAR_VERSION, 0};
  if (!parser.positionalArguments().isEmpty()) {
    return Refuse("unexpected argument: " + parser.positionalArguments().first());
  }

  QMap<QString, QString> values;
  if (parser.isSet(config)) {
    QString why;
    const auto file = ReadConfigFile(parser.value(config), &why);
    if (!file) return Refuse(why);
    values = *file;
  }
  for (const QCommandLineOption* option :
       {&listen, &httpPort, &relayPort, &data, &database, &chatPaused, &topTenPaused,
        &requestTimeout, &chatPause, &relayTables}) {
    if (parser.isSet(*option)) values[option->names().first()] = parser.value(*option);
  }

  ServerOptions options;
  options.dataFolder = defaultData;
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    const QString& name = it.key();
    const QString& value = it.value();
    if (name == "listen") {
      if (!options.listen.setAddress(value)) return Refuse("--listen: not an address: " + value);
    } else if (name == "http-port" || name == "relay-port") {
      const std::optional<quint16> port = Port(value);
      // The relay needs ten ports above its base.
      if (!port || (name == "relay-port" && (*port == 0 || *port > 65525))) {
        return Refuse("--" + name + ": not a port: " + value);
      }
      (name == "http-port" ? options.httpPort : options.relayPort) = *port;
    } else if (name == "data") {
      if (value.isEmpty()) return Refuse("--data: empty");
      options.dataFolder = value;
    } else if (name == "database") {
      options.databaseUrl = value;
    } else if (name == "request-timeout") {
      bool ok = false;
      const int ms = value.toInt(&ok);
      if (!ok || ms < 100 || ms > 600000) {
        return Refuse("--request-timeout: 100 to 600000 ms, not " + value);
      }
      options.requestTimeoutMs = ms;
    } else if (name == "relay-tables") {
      bool ok = false;
      const int tables = value.toInt(&ok);
      if (!ok || tables < 10 || tables > 1000) {
        return Refuse("--relay-tables: 10 to 1000, not " + value);
      }
      options.relayTables = tables;
    } else if (name == "chat-pause") {
      bool ok = false;
      const int ms = value.toInt(&ok);
      if (!ok || ms < 0 || ms > 600000) return Refuse("--chat-pause: 0 to 600000 ms, not " + value);
      options.chatPauseMs = ms;
    } else {
      const std::optional<bool> on = Switch(value);
      if (!on) return Refuse("--" + name + ": yes or no, not " + value);
      (name == "chat-paused" ? options.chatPaused : options.topTenPaused) = *on;
    }
  }
  if (options.relayPort + options.relayTables > 65535) {
    return Refuse(QString("--relay-port: %1 tables do not fit above %2")
                      .arg(options.relayTables)
                      .arg(options.relayPort));
  }
  return {options, {}, 0};
}

}  // namespace klondar::server
