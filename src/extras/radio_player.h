// The radio's sound: a station's stream played through Qt Multimedia. Opening a stream
// never waits: a stream that cannot be opened plays nothing and says nothing.
#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace klondar::extras {

class RadioPlayer : public QObject {
  Q_OBJECT

 public:
  explicit RadioPlayer(QObject* parent = nullptr);

  // Starts the stream at the volume (0 .. 100); a stream playing before stops first.
  void Play(const QString& url, int volume);
  void Stop();
  void SetVolume(int volume);
  // How far the stream has played, in milliseconds; 0 when nothing plays.
  qint64 Position() const;
  // The stream could not be opened or broke off.
  bool Failed() const { return failed_; }

 private:
  QMediaPlayer* player_ = nullptr;
  QAudioOutput* output_ = nullptr;
  bool failed_ = false;
};

}  // namespace klondar::extras
