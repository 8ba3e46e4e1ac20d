// One exchange with the club's web service, synchronous for its caller as the game's
// operations expect: the request goes out and the caller's event loop keeps running (the
// window keeps painting) until the reply, a failure or the time-out. A failure is a flag,
// never a hang.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace klondar::online {

inline constexpr int kDefaultTimeoutMs = 8000;
// What the game names itself to the service with.
inline constexpr const char* kUserAgent = "VelSpecAccess";

class WebExchange {
 public:
  // busy is told true when a request starts and false when it ends (the window shows the
  // wait cursor meanwhile).
  explicit WebExchange(std::function<void(bool)> busy = {}) : busy_(std::move(busy)) {}

  // The reply body of a 2xx answer; nothing on any failure.
  std::optional<QByteArray> Get(const QString& url, int timeoutMs = kDefaultTimeoutMs);
  // A public page as a browser fetches it: a network client of its own, without the game's
  // user agent.
  std::optional<QByteArray> GetPage(const QString& url, int timeoutMs = kDefaultTimeoutMs);
  // A POST of a form body (see FormBody), with the game's user agent.
  std::optional<QByteArray> Post(const QString& url, const QByteArray& form,
                                 int timeoutMs = kDefaultTimeoutMs);

 private:
  std::function<void(bool)> busy_;
};

// "name=value" fields joined by "&", each value in cp1251 and percent-encoded, in order.
// fields: "name=value" texts in UTF-8.
QByteArray FormBody(const QStringList& fields);

// The machine's address as the service sees it, from its "get_ip.php"; nothing when the
// service cannot be reached or answers with no IPv4 address.
std::optional<QString> ReadOutsideAddress(WebExchange& web, const std::string& clubAddress);

}  // namespace klondar::online
