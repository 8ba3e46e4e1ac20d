// A recording read back by Qt's own GIF reader and by gifsicle: its frames, their delays,
// the file's name and the folder; the limits of a recording.
#include "extras/game_gif_recorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>

namespace klondar::extras {
namespace {

// A green table with a card at a place of its own for every step.
QImage Table(int step, QSize size = {760, 500}) {
  // Builds a green table with a fixed red 8x8 corner and a 30x30 light square. The square sits at
  // x = 10 + (7·step) mod (width − 40) and y = 10 + (3·step) mod (height − 40). Step 4 puts it at
  // (38, 22), and equal steps give identical images.
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(20, 100, 50));
  QPainter p(&image);
  p.fillRect(
      QRect(10 + (step * 7) % (size.width() - 40), 10 + (step * 3) % (size.height() - 40), 30, 30),
      QColor(250, 250, 240));
  p.fillRect(QRect(0, 0, 8, 8), QColor(200, 30, 30));
  return image;
}

// Holds what a read-back found: the number of frames, each frame's delay, and the last decoded
// frame.
struct ReadBack {
  int frames = 0;
  std::vector<int> delays;
  QImage last;
};

// Reads until the reader fails, taking nextImageDelay after each frame. A missing file gives 0
// frames.
ReadBack ReadWithQt(const QString& path) {
  ReadBack back;
  QImageReader reader(path, "gif");
  QImage frame;
  while (reader.read(&frame)) {
    ++back.frames;
    back.delays.push_back(reader.nextImageDelay());
    back.last = frame;
  }
  return back;
}

// home_ is removed with the fixture. when_ makes the file name 2024.03.05-14.07.09.gif.
class GameGifRecorderTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return home_.path().toStdString(); }
  QTemporaryDir home_;
  const QDateTime when_{QDate(2024, 3, 5), QTime(14, 7, 9)};
};

// A frame equal to the one before it is dropped. Of 0,0,1,2,2,2,3,1,4,4 the kept ones are
// 0,1,2,3,1,4, six in all. The second 1 stays because it differs from the 3 before it.
TEST_F(GameGifRecorderTest, KeepsTheFramesThatDifferWithTheirDelays) {
  GameGifRecorder recorder(Folder());
  ASSERT_TRUE(recorder.Start(300));
  const int steps[] = {0, 0, 1, 2, 2, 2, 3, 1, 4, 4};
  int kept = 0;
  for (const int step : steps) kept += recorder.RecordGifFrame(Table(step));
  EXPECT_EQ(kept, 6);
  EXPECT_EQ(recorder.FrameCount(), 6);
  const std::filesystem::path saved = recorder.SaveGameGif(when_);
  ASSERT_FALSE(saved.empty()) << recorder.Failure().toStdString();
  EXPECT_EQ(saved, Folder() / "GIFGame" / "2024.03.05-14.07.09.gif");
  // Nothing but the recording is left in the folder.
  EXPECT_EQ(QDir(QString::fromStdString((Folder() / "GIFGame").string())).entryList(QDir::Files),
            QStringList{"2024.03.05-14.07.09.gif"});

  const ReadBack back = ReadWithQt(QString::fromStdString(saved.string()));
  EXPECT_EQ(back.frames, 6);
  // Each kept frame takes the 300 ms given to Start, except the last, which holds 5000 ms.
  EXPECT_EQ(back.delays, (std::vector<int>{300, 300, 300, 300, 300, 5000}));
  // The last frame, built from the changed parts, is the last picture.
  const QImage expected = Table(4);
  ASSERT_EQ(back.last.size(), expected.size());
  // Samples the red corner, two background points and the square's corner at (38, 22). Each must
  // match the step-4 picture within a summed channel difference of 12.
  for (const QPoint at : {QPoint(3, 3), QPoint(40, 20), QPoint(400, 300), QPoint(10 + 28, 22)}) {
    const QColor a = back.last.pixelColor(at), b = expected.pixelColor(at);
    EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                  std::abs(a.blue() - b.blue()),
              12)
        << at.x() << "," << at.y();
  }
}

// Start at 1000 ms shows as three 1.00s delays and one final 5.00s delay, looping forever.
TEST_F(GameGifRecorderTest, GifsicleReadsTheSameFrames) {
  const QString gifsicle = QStandardPaths::findExecutable("gifsicle");
  if (gifsicle.isEmpty()) GTEST_SKIP() << "gifsicle is not installed (scripts/install-deps.sh)";
  GameGifRecorder recorder(Folder());
  ASSERT_TRUE(recorder.Start(1000));
  for (int step = 0; step < 4; ++step) recorder.RecordGifFrame(Table(step));
  const std::filesystem::path saved = recorder.SaveGameGif(when_);
  ASSERT_FALSE(saved.empty());
  QProcess info;
  info.start(gifsicle, {"--info", QString::fromStdString(saved.string())});
  ASSERT_TRUE(info.waitForFinished(10000));
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_EQ(info.exitCode(), 0) << text.toStdString();
  EXPECT_TRUE(text.contains("4 images")) << text.toStdString();
  EXPECT_TRUE(text.contains("loop forever")) << text.toStdString();
  EXPECT_EQ(text.count("delay 1.00s"), 3) << text.toStdString();
  EXPECT_EQ(text.count("delay 5.00s"), 1) << text.toStdString();
}

// At 96x64 the square's x moves 7 mod 56 each step, so all 260 frames differ. Only the cap stops
// recording at 250, and the last kept frame still gets 5000 ms.
TEST_F(GameGifRecorderTest, StopsAt250Frames) {
  GameGifRecorder recorder(Folder());
  ASSERT_TRUE(recorder.Start(10));
  int kept = 0;
  for (int step = 0; step < 260; ++step) kept += recorder.RecordGifFrame(Table(step, {96, 64}));
  EXPECT_EQ(kept, 250);
  const std::filesystem::path saved = recorder.SaveGameGif(when_);
  ASSERT_FALSE(saved.empty());
  const ReadBack back = ReadWithQt(QString::fromStdString(saved.string()));
  EXPECT_EQ(back.frames, 250);
  EXPECT_EQ(back.delays.back(), 5000);
}

// One recorder is started twice. The second save has the same when_, so its 2-frame recording
// overwrites the 3-frame file.
TEST_F(GameGifRecorderTest, ARecordingOfTheSameSecondReplacesTheFile) {
  GameGifRecorder recorder(Folder());
  for (const int frames : {3, 2}) {
    ASSERT_TRUE(recorder.Start(100));
    for (int step = 0; step < frames; ++step) recorder.RecordGifFrame(Table(step));
    ASSERT_FALSE(recorder.SaveGameGif(when_).empty());
  }
  EXPECT_EQ(ReadWithQt(
                QString::fromStdString((Folder() / "GIFGame" / "2024.03.05-14.07.09.gif").string()))
                .frames,
            2);
}

// A recorder destroyed without SaveGameGif must leave no file in GIFGame.
TEST_F(GameGifRecorderTest, AnAbandonedRecordingLeavesNothing) {
  {
    GameGifRecorder recorder(Folder());
    ASSERT_TRUE(recorder.Start(100));
    recorder.RecordGifFrame(Table(1));
    recorder.RecordGifFrame(Table(2));
  }
  EXPECT_TRUE(QDir(QString::fromStdString((Folder() / "GIFGame").string()))
                  .entryList(QDir::Files)
                  .isEmpty());
}

// A plain file named GIFGame keeps the folder from being made. Start then returns false with a
// message, RecordGifFrame refuses frames, and SaveGameGif returns an empty path.
TEST_F(GameGifRecorderTest, AFolderThatCannotBeMadeIsTold) {
  QFile blocker(QString::fromStdString((Folder() / "GIFGame").string()));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  GameGifRecorder recorder(Folder());
  EXPECT_FALSE(recorder.Start(100));
  EXPECT_FALSE(recorder.Failure().isEmpty());
  EXPECT_FALSE(recorder.RecordGifFrame(Table(1)));
  EXPECT_TRUE(recorder.SaveGameGif(when_).empty());
}

}  // namespace
}  // namespace klondar::extras
