/*
 * Parses a PCM WAV held in memory into a QAudioFormat and its sample bytes. WavPlayer then feeds
 * those bytes to a fresh QAudioSink through a QBuffer it owns. Each Play stops the current sink
 * before the buffer is refilled, so only one sound plays at a time.
 */
#include "table/look/wav_player.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QtEndian>

namespace klondar::table {

int WavSamples::LengthMs() const {
  // The byte rate comes from the format: 44100 Hz stereo at 16 bits gives 176400, so 352800 sample
  // bytes last 2000 ms.
  const int bytesPerSecond = format.bytesForDuration(1'000'000);
  return bytesPerSecond <= 0 ? 0 : static_cast<int>(1000LL * samples.size() / bytesPerSecond);
}

std::optional<WavSamples> ReadWav(const QByteArray& wav) {
  if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return std::nullopt;
  const auto* bytes = reinterpret_cast<const uchar*>(wav.constData());
  WavSamples result;
  bool haveFormat = false;
  qsizetype at = 12;
  while (at + 8 <= wav.size()) {
    const QByteArray id = wav.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(bytes + at + 4);
    const qsizetype body = at + 8;
    // A chunk that claims more bytes than remain rejects the whole file, which keeps every field
    // read below inside the data.
    if (size > static_cast<quint32>(wav.size() - body)) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      const quint16 tag = qFromLittleEndian<quint16>(bytes + body);
      const quint16 channels = qFromLittleEndian<quint16>(bytes + body + 2);
      const quint32 rate = qFromLittleEndian<quint32>(bytes + body + 4);
      const quint16 bits = qFromLittleEndian<quint16>(bytes + body + 14);
      if (tag != 1 || bits != 16 || channels < 1 || channels > 2 || rate < 4000 || rate > 192000) {
        return std::nullopt;
      }
      result.format.setSampleFormat(QAudioFormat::Int16);
      result.format.setChannelCount(channels);
      result.format.setSampleRate(static_cast<int>(rate));
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      result.samples = wav.mid(body, size);
      return result;
    }
    // Chunks are padded to an even length.
    at = body + static_cast<qsizetype>(size) + (size & 1);
  }
  return std::nullopt;
}

WavPlayer::WavPlayer() = default;

WavPlayer::~WavPlayer() {
  if (sink_) sink_->stop();
}

int WavPlayer::Play(const QByteArray& wav) {
  const std::optional<WavSamples> read = ReadWav(wav);
  if (!read) return 0;
  // The old sink reads from buffer_, so it is stopped before the buffer is closed and given new
  // data.
  if (sink_) sink_->stop();
  buffer_.close();
  buffer_.setData(read->samples);
  buffer_.open(QIODevice::ReadOnly);
  // A new sink is made for each play, because each file may bring its own channel count and rate.
  sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), read->format);
  sink_->start(&buffer_);
  return read->LengthMs();
}

}  // namespace klondar::table
