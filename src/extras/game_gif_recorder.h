// A game recorded as an animated GIF: the window's pictures offered ten times a second are
// kept when they differ from the last kept one, at most 250; kept frames are encoded on a
// worker thread, as they come, into a temporary file of the "GIFGame" folder, which is
// renamed to the game's dated name when the recording is saved.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QString>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "table/look/gif_writer.h"

namespace klondar::extras {

inline constexpr int kMostGifFrames = 250;
inline constexpr int kLastGifFrameMs = 5000;
inline constexpr int kGifGrabMs = 100;
inline constexpr const char* kGifFolder = "GIFGame";

// "2024.03.05-14.07.09.gif".
QString GifFileName(const QDateTime& when);

class GameGifRecorder {
 public:
  explicit GameGifRecorder(std::filesystem::path programFolder);
  // A recording not saved is abandoned and its temporary file removed.
  ~GameGifRecorder();
  GameGifRecorder(const GameGifRecorder&) = delete;
  GameGifRecorder& operator=(const GameGifRecorder&) = delete;

  // A new recording whose frames last delayMs (10 .. 5000) each; false, with the reason in
  // Failure(), when the folder or its temporary file cannot be made.
  bool Start(int delayMs);
  bool Recording() const { return recording_; }
  // RecordGifFrame: true when the picture was kept as the next frame.
  bool RecordGifFrame(const QImage& picture);
  int FrameCount() const { return count_; }
  // SaveGameGif: the last frame stays 5000 ms; waits for the encoder and renames the file to
  // GIFGame/<GifFileName(when)>, over a file of the same name. The saved file's path, or an
  // empty one with the reason in Failure().
  std::filesystem::path SaveGameGif(const QDateTime& when);
  const QString& Failure() const { return failure_; }

 private:
  struct Job {
    QImage image;
    int delayMs;
  };
  void Encode();
  void Hand(const QImage& image, int delayMs);
  // Stops the worker after the jobs handed so far; true when every frame was written.
  bool StopWorker();
  void Abandon();

  std::filesystem::path folder_;
  std::filesystem::path temporary_;
  bool recording_ = false;
  int delayMs_ = 1000;
  int count_ = 0;
  QImage pending_;
  QString failure_;

  QFile file_;
  std::unique_ptr<gif::GifStream> stream_;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool finishing_ = false;
};

}  // namespace klondar::extras
