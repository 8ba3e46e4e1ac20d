/*
 * Records a game as an animated GIF, written by a background thread. Start opens a temporary file
 * and starts Encode. RecordGifFrame holds each new picture back until the next one arrives, then
 * queues it through Hand, and Encode takes jobs off the queue under mutex_ and writes them to the
 * stream. SaveGameGif flushes the last frame, stops the worker and renames the file into place.
 * Abandon drops queued frames and deletes the file, and the destructor abandons an unsaved
 * recording.
 */
#include "extras/game_gif_recorder.h"

#include <QDir>
#include <algorithm>
#include <system_error>

namespace klondar::extras {

// The name follows the pattern year.month.day-hour.minute.second.gif, taken from when.
QString GifFileName(const QDateTime& when) { return when.toString("yyyy.MM.dd-hh.mm.ss") + ".gif"; }

GameGifRecorder::GameGifRecorder(std::filesystem::path programFolder)
    : folder_(std::move(programFolder) / kGifFolder) {}

GameGifRecorder::~GameGifRecorder() { Abandon(); }

bool GameGifRecorder::Start(int delayMs) {
  Abandon();
  failure_.clear();
  // Delays outside 10..kLastGifFrameMs are clamped.
  delayMs_ = std::clamp(delayMs, 10, kLastGifFrameMs);
  count_ = 0;
  pending_ = QImage();
  std::error_code error;
  // A failure here is kept in error and reported together with the open below.
  std::filesystem::create_directories(folder_, error);
  temporary_ = folder_ / "recording.gif.tmp";
  file_.setFileName(QString::fromStdString(temporary_.string()));
  if (error || !file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    failure_ = "cannot write " + file_.fileName() + ": " +
               (error ? QString::fromStdString(error.message()) : file_.errorString());
    return false;
  }
  stream_ = std::make_unique<gif::GifStream>(file_);
  finishing_ = false;
  worker_ = std::thread(&GameGifRecorder::Encode, this);
  recording_ = true;
  return true;
}

bool GameGifRecorder::RecordGifFrame(const QImage& picture) {
  if (!recording_ || count_ >= kMostGifFrames || picture.isNull()) return false;
  // A frame equal to the held one is skipped and not counted.
  if (!pending_.isNull() && picture == pending_) return false;
  // The frame before it is now known to last the option's delay.
  if (!pending_.isNull()) Hand(pending_, delayMs_);
  pending_ = picture;
  // count_ includes the held frame, so at most kMostGifFrames frames reach the file.
  ++count_;
  return true;
}

void GameGifRecorder::Hand(const QImage& image, int delayMs) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({image, delayMs});
  }
  wake_.notify_one();
}

void GameGifRecorder::Encode() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The worker exits only when finishing_ is set and the queue is empty, so every queued frame
      // is written before join returns.
      wake_.wait(lock, [this] { return finishing_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // After a failure the rest is only drained; the failure is told at the end.
    stream_->Add(job.image, job.delayMs);
  }
}

bool GameGifRecorder::StopWorker() {
  // Without a running worker there is nothing to stop.
  if (!worker_.joinable()) return false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    finishing_ = true;
  }
  wake_.notify_one();
  worker_.join();
  return stream_->Failure().isEmpty();
}

std::filesystem::path GameGifRecorder::SaveGameGif(const QDateTime& when) {
  if (!recording_) return {};
  recording_ = false;
  // The last frame has no frame after it, so it gets kLastGifFrameMs.
  if (!pending_.isNull()) Hand(pending_, kLastGifFrameMs);
  pending_ = QImage();
  // Finish is called only if the worker ended without a stream failure.
  bool ok = StopWorker() && stream_->Finish();
  if (!ok) failure_ = stream_->Failure();
  stream_.reset();
  if (ok && !file_.flush()) {
    failure_ = "cannot write " + file_.fileName() + ": " + file_.errorString();
    ok = false;
  }
  file_.close();
  const std::filesystem::path target = folder_ / GifFileName(when).toStdString();
  std::error_code error;
  if (ok) std::filesystem::rename(temporary_, target, error);
  if (ok && error) {
    failure_ = "cannot save " + QString::fromStdString(target.string()) + ": " +
               QString::fromStdString(error.message());
    ok = false;
  }
  // Any failure leaves no file behind: the temporary file is removed, an empty path is returned,
  // and failure_ tells why.
  if (!ok) std::filesystem::remove(temporary_, error);
  return ok ? target : std::filesystem::path();
}

void GameGifRecorder::Abandon() {
  if (!recording_) return;
  recording_ = false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Queued frames are dropped, so the worker stops without writing them.
    jobs_.clear();
  }
  StopWorker();
  stream_.reset();
  file_.close();
  std::error_code error;
  std::filesystem::remove(temporary_, error);
}

}  // namespace klondar::extras
