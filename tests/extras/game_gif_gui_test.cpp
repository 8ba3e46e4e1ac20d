// A deal played at the small window with "Save games as GIFs" on, read back from GIFGame/
// by Qt's reader and gifsicle.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/engine.h"
#include "gui_driver.h"
#include "storage/settings_file.h"
#include "table/shell/program_start.h"

namespace klondar::table {
namespace {

using namespace testing;

// Plays the deal as a careful player would until it is scored.
bool PlayTheDeal(TForm1& window) {
  // A reference to the live state, so each round's phase check sees what the window has changed
  // since.
  const GameState& s = window.State();
  auto* b7 = ButtonOf(&window, "Button7");
  // Caps the play at 400 rounds, so a deal that stalls returns false and does not loop forever.
  for (int guard = 0; guard < 400; ++guard) {
    // Waits until no step animation runs and either Button7 is enabled or the local player must
    // move. The local player's turn is answered with a legal card; otherwise Button7 is clicked to
    // go on.
    const bool ready = WaitFor(
        [&] { return !window.StepRunning() && (b7->isEnabled() || s.phase == phase::kPlayLocal); });
    if (!ready) return false;
    if (s.phase == phase::kDealOver || s.phase == phase::kGameOver) return true;
    if (s.phase == phase::kPlayLocal) {
      PlayFirstLegalCard(window);
      continue;
    }
    Click(b7);
  }
  return false;
}

// Sound is off, flight speed is 5 and GIF recording is on at 100 ms per frame. The settings are
// saved before the window opens, so it starts with them. The recording must appear only after
// ExitToMenu is confirmed.
TEST(GameGifRecording, ADealAtTheSmallWindowIsSavedWhenTheTableIsLeft) {
  QTemporaryDir home;
  storage::Settings settings;
  settings.sound = false;
  settings.flightSpeed = 5;
  settings.gifRecording = true;
  settings.gifDelayMs = 100;
  ASSERT_TRUE(storage::SaveSettings(home.path().toStdString(), settings).ok);
  const auto window = OpenMainWindow(home.path().toStdString(), 7);
  window->show();
  QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(200, 200));
  EnterAsNewPlayer(*window, "Anna");
  ASSERT_TRUE(PlayTheDeal(*window));
  {
    // Scoped to the block, so the automatic Yes answers only the Confirmation box raised by
    // ExitToMenu.
    ModalAnswerer yes("Confirmation", [](QWidget* box) { Click(ButtonOf(box, "YesButton")); });
    window->findChild<QMenu*>("PopupMenu1")->findChild<QAction*>("ExitToMenu")->trigger();
    ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == Screen::kMenu; }));
  }
  const QDir folder(home.filePath("GIFGame"));
  const QStringList files = folder.entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1) << files.join(" ").toStdString();
  // The file is named from the date and time as yyyy.mm.dd-hh.mm.ss.gif.
  EXPECT_TRUE(
      QRegularExpression(R"(^\d{4}\.\d\d\.\d\d-\d\d\.\d\d\.\d\d\.gif$)").match(files[0]).hasMatch())
      << files[0].toStdString();
  const QString path = folder.filePath(files[0]);
  const qint64 bytes = QFileInfo(path).size();
  EXPECT_LT(bytes, 2'000'000);

  QImageReader reader(path, "gif");
  int frames = 0;
  std::vector<int> delays;
  QImage frame;
  while (reader.read(&frame)) {
    ++frames;
    delays.push_back(reader.nextImageDelay());
    // Every frame is decoded at the full 760x500 table size.
    EXPECT_EQ(frame.size(), QSize(760, 500));
  }
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 250);
  ASSERT_FALSE(delays.empty());
  // The final frame holds for 5000 ms and every other frame for the 100 ms set, so the count of
  // 100s is frames − 1.
  EXPECT_EQ(delays.back(), 5000);
  EXPECT_EQ(std::count(delays.begin(), delays.end(), 100), frames - 1);
  std::printf("recorded deal: %d frames, %lld bytes\n", frames, static_cast<long long>(bytes));

  const QString gifsicle = QStandardPaths::findExecutable("gifsicle");
  // Skips only after the Qt checks have run.
  if (gifsicle.isEmpty()) GTEST_SKIP() << "gifsicle is not installed (scripts/install-deps.sh)";
  QProcess info;
  info.start(gifsicle, {"--info", path});
  ASSERT_TRUE(info.waitForFinished(20000));
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QString("%1 images").arg(frames))) << text.left(300).toStdString();
  // gifsicle prints delays in seconds, so 100 ms shows as 0.10s and 5000 ms as 5.00s.
  EXPECT_EQ(text.count("delay 0.10s"), frames - 1);
  EXPECT_EQ(text.count("delay 5.00s"), 1);
}

}  // namespace
}  // namespace klondar::table
