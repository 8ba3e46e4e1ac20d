// The one GIF writer of the game, through giflib: whole looping animations drawn at build
// time, and a game's recording written frame by frame as it is played.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

namespace klondar::gif {

struct Frame {
  QImage image;
  int delayMs = 80;
};

// Writes the frames (all of one size) to path, looping forever, through a temporary file
// renamed into place. Pixels less than half opaque become transparent; the others are laid
// over matte first, so that soft edges blend into the ground the animation is shown on.
// One palette serves every frame. Returns an empty string on success, else what went wrong.
QString WriteLoopingGif(const QString& path, const std::vector<Frame>& frames, const QColor& matte);

// A looping GIF written one opaque frame at a time into a device the caller owns: each
// frame stores only the rectangle where it differs from the one before, with a palette of
// its own, so that a long recording of a mostly still picture stays small.
class GifStream {
 public:
  explicit GifStream(QIODevice& device);
  ~GifStream();
  GifStream(const GifStream&) = delete;
  GifStream& operator=(const GifStream&) = delete;

  // Frames after the first must have the first one's size. False after any failure.
  bool Add(const QImage& image, int delayMs);
  // Ends the file; false when it could not be written whole.
  bool Finish();
  // What went wrong, empty while nothing did.
  const QString& Failure() const;

 private:
  class Output;
  std::unique_ptr<Output> out_;
  QImage previous_;
};

}  // namespace klondar::gif
