/*
 * A QLabel that plays a GIF through a QMovie scaled to the label, steered by frame. Load makes
 * each new movie and hooks a frameChanged check that stops at stopAt_, where -1 means no stop is
 * pending.
 */
#include "table/look/gif_player.h"

#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <algorithm>

namespace klondar::table {

QString AnimationPath(const QString& name) {
  return QStringLiteral(":/animations/") + name + QStringLiteral(".gif");
}

GifPlayer::GifPlayer(const QString& objectName, QWidget* parent) : QLabel(parent) {
  setObjectName(objectName);
  setAlignment(Qt::AlignCenter);
  // A picture only: clicks reach the window beneath, as on the rest of the background.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool GifPlayer::SetAnimation(const QString& name) {
  if (name.isEmpty()) {
    Clear();
    return false;
  }
  // SetAnimationFile stores the full path in name_; on success it is replaced here by the short
  // name.
  const bool found = SetAnimationFile(AnimationPath(name));
  if (found) name_ = name;
  return found;
}

bool GifPlayer::SetAnimationFile(const QString& path) {
  Clear();
  if (path.isEmpty() || !QFile::exists(path)) return false;
  name_ = path;
  path_ = path;
  Load();
  StandOn(0);
  return true;
}

void GifPlayer::Load() {
  delete movie_;
  // GIF frames are read in order only: no cache, and a jump back starts again at frame 0.
  movie_ = new QMovie(path_, QByteArray(), this);
  movie_->setCacheMode(QMovie::CacheNone);
  FitToSize();
  connect(movie_, &QMovie::frameChanged, this, [this](int frame) {
    // Checked at every frame shown; stopAt_ is cleared before stopping so a later Play is not cut
    // short.
    if (stopAt_ >= 0 && frame == stopAt_) {
      stopAt_ = -1;
      movie_->stop();
    }
  });
  setMovie(movie_);
}

void GifPlayer::FitToSize() {
  const QSize native = QImageReader(path_).size();
  // An empty QSize makes the movie keep the GIF's own size, both when the label already matches it
  // and when the label has no size yet.
  movie_->setScaledSize(size() == native || size().isEmpty() ? QSize() : size());
}

void GifPlayer::Clear() {
  stopAt_ = -1;
  name_.clear();
  path_.clear();
  QLabel::clear();
  delete movie_;
  movie_ = nullptr;
}

void GifPlayer::Play() {
  if (movie_ == nullptr) return;
  stopAt_ = -1;
  Restart();
}

void GifPlayer::PlayOnceStoppingAt(int frame) {
  if (movie_ == nullptr) return;
  // For a 10-frame GIF, 25 becomes 9 and -3 becomes 0; a frame count of 0 gives 0.
  stopAt_ = std::clamp(frame, 0, std::max(0, FrameCount() - 1));
  Restart();
}

void GifPlayer::StandOn(int frame) {
  if (movie_ == nullptr) return;
  stopAt_ = -1;
  movie_->stop();
  const int target = std::clamp(frame, 0, std::max(0, FrameCount() - 1));
  // Without a cache the movie cannot jump backwards, so it restarts at 0 and steps forward until
  // the target or until no next frame can be read.
  movie_->jumpToFrame(0);
  while (movie_->currentFrameNumber() < target && movie_->jumpToNextFrame()) {
  }
}

void GifPlayer::Stop() {
  if (movie_ == nullptr) return;
  stopAt_ = -1;
  movie_->stop();
}

int GifPlayer::Frame() const { return movie_ != nullptr ? movie_->currentFrameNumber() : -1; }

int GifPlayer::FrameCount() const { return movie_ != nullptr ? movie_->frameCount() : 0; }

bool GifPlayer::Running() const { return movie_ != nullptr && movie_->state() == QMovie::Running; }

void GifPlayer::Restart() {
  movie_->stop();
  movie_->start();
}

void GifPlayer::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (movie_ == nullptr) return;
  if (Running()) {
    // The next frames come at the new size.
    FitToSize();
    return;
  }
  // A still frame is read again at the new size.
  const int frame = Frame();
  Load();
  StandOn(frame);
}

}  // namespace klondar::table
