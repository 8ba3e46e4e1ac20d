/*
 * Downloads a library file with a Qt network request, waiting in a local event loop, and writes it
 * through a QSaveFile so the target is replaced only by commit. The readyRead handler streams each
 * chunk to disk and keeps the first 16 bytes for the content check. It aborts when the size limit
 * is passed or a write falls short. After the loop ends, the status, the declared length and the
 * head decide between commit and cancelWriting.
 */
#include "library_download.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

#include "club_address.h"

namespace klondar::online {

namespace {

// Only a bare name passes, so the file is created directly inside folder.
bool PlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != "." &&
         name != "..";
}

}  // namespace

QString LibraryUrl(const std::string& clubAddress, const QString& fileName) {
  return QString::fromStdString(EndpointUrl(clubAddress, Endpoint::kDownloads)) + "progr/cards/" +
         fileName;
}

bool LooksLikeLibrary(const QString& fileName, const QByteArray& head) {
  if (fileName.endsWith(".rcc", Qt::CaseInsensitive)) return head.startsWith("qres");
  // Only the bytes passed in are checked, and DownloadLibrary passes at most the first 16.
  return !head.isEmpty() && !head.contains('\0');
}

bool DownloadLibrary(const QString& url, const QString& folder, const QString& fileName,
                     const std::function<void(bool)>& busy, int stallMs) {
  if (!PlainFileName(fileName)) return false;
  QSaveFile file(QDir(folder).filePath(fileName));
  if (!file.open(QIODevice::WriteOnly)) return false;
  // busy is told only after the file has opened, so the early returns above never leave it set.
  if (busy) busy(true);
  QNetworkAccessManager network;
  QNetworkRequest request{QUrl(url)};
  request.setTransferTimeout(stallMs);
  QNetworkReply* reply = network.get(request);
  qint64 received = 0;
  QByteArray head;
  bool refused = false;
  const auto take = [&] {
    // After abort the reply is closed, so the call to take after the loop reads nothing then.
    if (!reply->isOpen()) return;  // aborted
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty() || refused) return;
    received += chunk.size();
    if (head.size() < 16) head += chunk.left(16 - head.size());
    if (received > kMostLibraryBytes || file.write(chunk) != chunk.size()) {
      refused = true;
      reply->abort();
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, take);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // This is skipped when the reply has already finished, because the loop would otherwise wait for
  // a signal that has passed; take then drains whatever is still unread.
  if (!reply->isFinished()) loop.exec();
  take();
  if (busy) busy(false);

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  const bool whole = !refused && reply->error() == QNetworkReply::NoError && status >= 200 &&
                     status < 300 && (!length.isValid() || length.toLongLong() == received) &&
                     LooksLikeLibrary(fileName, head);
  reply->deleteLater();
  if (!whole) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace klondar::online
