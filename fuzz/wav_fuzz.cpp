// The spoken card names' WAV reader on any bytes (the voice library is a file the player
// may have downloaded): what it takes is 16-bit PCM with one or two channels at a sane rate,
// its samples lie within the input, and its length follows from them.
#include <QByteArray>

#include "fuzz_check.h"
#include "table/look/wav_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using klondar::fuzz::Require;
  const QByteArray wav(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<klondar::table::WavSamples> read = klondar::table::ReadWav(wav);
  if (!read) return 0;
  Require(read->format.sampleFormat() == QAudioFormat::Int16, "16-bit samples");
  Require(read->format.channelCount() == 1 || read->format.channelCount() == 2, "channels");
  Require(read->format.sampleRate() >= 4000 && read->format.sampleRate() <= 192000, "rate");
  Require(read->samples.size() + 44 <= wav.size(), "the samples lie within the input");
  Require(wav.contains(read->samples), "the samples are the input's bytes");
  const qint64 bytesPerSecond = 2LL * read->format.channelCount() * read->format.sampleRate();
  Require(read->LengthMs() == static_cast<int>(1000LL * read->samples.size() / bytesPerSecond),
          "the length follows from the samples");
  return 0;
}
