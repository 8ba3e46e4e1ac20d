/*
 * Finds a card's spoken name in the voice library and plays it. The name is built from the small
 * face picture's name, and the WAV is read from the library's resources. CardSpeaker hands it to a
 * player that exists only when audio is available.
 */
#include "table/look/card_voices.h"

#include <QFile>
#include <QFileInfo>

#include "table/look/card_pictures.h"
#include "table/look/resource_library.h"
#include "table/look/wav_player.h"

namespace klondar::table {

QString VoiceResourceName(CardCode card, const QString& voiceSuffix) {
  // The suit and rank parts are those of the small face picture ("Pi5A").
  const QString face = FacePictureName(card, false);
  if (face.isEmpty()) return {};
  return face + "Voice" + voiceSuffix;
}

std::optional<QByteArray> TakeCardVoice(CardCode card, const QString& voiceSuffix,
                                        const QStringList& folders) {
  const ResourceLibrary library(kVoiceLibrary, folders);
  if (!library.Loaded()) return std::nullopt;
  const QString name = VoiceResourceName(card, voiceSuffix);
  // A code that is no card finds the library present but yields no sound.
  if (name.isEmpty()) return QByteArray();
  // The library's files lie under its base name, like its pictures.
  QFile file(":/" + QFileInfo(kVoiceLibrary).completeBaseName() + "/" + name + ".wav");
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

CardSpeaker::CardSpeaker(QStringList folders, bool audioAvailable)
    : folders_(std::move(folders)),
      player_(audioAvailable ? std::make_unique<WavPlayer>() : nullptr) {}

CardSpeaker::~CardSpeaker() = default;

bool CardSpeaker::Say(CardCode card, const QString& voiceSuffix, int* lengthMs) {
  // Zeroed first so that every early return reports silence.
  if (lengthMs) *lengthMs = 0;
  const std::optional<QByteArray> voice = TakeCardVoice(card, voiceSuffix, folders_);
  if (!voice) return false;
  // The library is there but holds no such name: true is returned, nothing is played and LastVoice
  // stays unchanged.
  if (voice->isEmpty()) return true;
  lastVoice_ = VoiceResourceName(card, voiceSuffix);
  const int length = player_ ? player_->Play(*voice) : 0;
  if (lengthMs) *lengthMs = length;
  return true;
}

}  // namespace klondar::table
