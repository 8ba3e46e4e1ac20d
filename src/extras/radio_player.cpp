/*
 * Wraps a QMediaPlayer and its QAudioOutput, both parented to this object, to play one stream at a
 * time. An error sets failed_ and stops playback, and Play clears failed_ again before each new
 * source.
 */
#include "extras/radio_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>

namespace klondar::extras {

RadioPlayer::RadioPlayer(QObject* parent)
    : QObject(parent), player_(new QMediaPlayer(this)), output_(new QAudioOutput(this)) {
  player_->setAudioOutput(output_);
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
    failed_ = true;
    player_->stop();
  });
}

void RadioPlayer::Play(const QString& url, int volume) {
  Stop();
  failed_ = false;
  SetVolume(volume);
  player_->setSource(QUrl(url));
  player_->play();
}

void RadioPlayer::Stop() {
  player_->stop();
  player_->setSource(QUrl());
}

void RadioPlayer::SetVolume(int volume) {
  // The volume 0 .. 100 becomes Qt's 0.0 .. 1.0 gain after clamping, e.g. 30 gives 0.3 and 150
  // gives 1.0.
  output_->setVolume(static_cast<float>(std::clamp(volume, 0, 100)) / 100.0F);
}

qint64 RadioPlayer::Position() const {
  return player_->playbackState() == QMediaPlayer::PlayingState ? player_->position() : 0;
}

}  // namespace klondar::extras
