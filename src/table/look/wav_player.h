// Plays 16-bit PCM WAV data from memory on the default audio output, one sound at a time.
#pragma once

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <memory>
#include <optional>

class QAudioSink;

namespace klondar::table {

// The format and the samples of a PCM WAV; nullopt for anything else.
struct WavSamples {
  QAudioFormat format;
  QByteArray samples;
  int LengthMs() const;
};
std::optional<WavSamples> ReadWav(const QByteArray& wav);

class WavPlayer {
 public:
  WavPlayer();
  ~WavPlayer();
  WavPlayer(const WavPlayer&) = delete;
  WavPlayer& operator=(const WavPlayer&) = delete;

  // Stops what plays and starts wav; returns its length in milliseconds, 0 when it cannot
  // be played.
  int Play(const QByteArray& wav);

 private:
  std::unique_ptr<QAudioSink> sink_;
  QBuffer buffer_;
};

}  // namespace klondar::table
