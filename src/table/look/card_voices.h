// The spoken card names: WAV resources of the voice library "VelCVoice3.rcc", one per card
// and language, named suit + rank + "Voice" + language ("Pi5AVoiceEng"). The library is
// loaded for each name and released again.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "engine/card.h"

namespace klondar::table {

class WavPlayer;

inline constexpr const char* kVoiceLibrary = "VelCVoice3.rcc";

// "Pi5AVoiceEng" for the ace of spades with the suffix "Eng"; empty for a code that is no
// card.
QString VoiceResourceName(CardCode card, const QString& voiceSuffix);

// The WAV of a card's name from the first of folders that holds the library: nullopt when
// none does, an empty array when the library has no such name.
std::optional<QByteArray> TakeCardVoice(CardCode card, const QString& voiceSuffix,
                                        const QStringList& folders);

// SayCardName: speaks card names from the library found in folders. Without an audio output
// the names are taken from the library as ever but nothing sounds and nothing waits.
class CardSpeaker {
 public:
  CardSpeaker(QStringList folders, bool audioAvailable);
  ~CardSpeaker();
  CardSpeaker(const CardSpeaker&) = delete;
  CardSpeaker& operator=(const CardSpeaker&) = delete;

  // Whether the library exists. Starts the name in the language of voiceSuffix and returns
  // at once; *lengthMs (when given) is how long it sounds, 0 when nothing sounds.
  bool Say(CardCode card, const QString& voiceSuffix, int* lengthMs = nullptr);
  // The resource name of the last voice taken from the library, empty before any.
  const QString& LastVoice() const { return lastVoice_; }

 private:
  QStringList folders_;
  std::unique_ptr<WavPlayer> player_;
  QString lastVoice_;
};

}  // namespace klondar::table
