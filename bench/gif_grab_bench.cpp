// What recording a game as a GIF costs: the window grabbed and offered to the recorder on
// the GUI thread (every 100 ms while a game is recorded), and a frame's encoding, which the
// recorder does on its worker thread. Plays into a deal at the small window offscreen:
//   gif_grab_bench [--grabs N]
// prints the median, 95th percentile and slowest time of each, in milliseconds.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "extras/game_gif_recorder.h"
#include "gui_driver.h"
#include "screenshot_driver.h"
#include "table/look/gif_writer.h"

namespace {

using namespace klondar;
using namespace klondar::table;
using namespace klondar::table::testing;

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%s: n %zu median %.2f ms p95 %.2f ms max %.2f ms\n", what, ms.size(),
              ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int grabs = 200;
  if (argc == 3 && std::strcmp(argv[1], "--grabs") == 0) grabs = std::max(10, std::atoi(argv[2]));
  QTemporaryDir home;
  TableOptions options;
  options.sounds = false;
  options.flightSpeed = 5;
  TForm1 window(options, home.path().toStdString(), 11);
  window.show();
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 200));
  EnterAsNewPlayer(window, "Anna");
  if (!PlayIntoTheDeal(window)) {
    std::fprintf(stderr, "gif_grab_bench: the deal did not start\n");
    return 1;
  }
  extras::GameGifRecorder recorder(home.path().toStdString());
  recorder.Start(100);
  std::vector<double> grab;
  std::vector<QImage> pictures;
  QElapsedTimer clock;
  for (int i = 0; i < grabs; ++i) {
    clock.start();
    const QImage picture = window.grab().toImage();
    recorder.RecordGifFrame(picture);
    grab.push_back(clock.nsecsElapsed() / 1e6);
    if (i % 10 == 0) pictures.push_back(picture);
  }
  // A frame's encoding, against a picture with a card moved across the table.
  QBuffer sink;
  sink.open(QIODevice::WriteOnly);
  gif::GifStream stream(sink);
  std::vector<double> encode;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    QImage moved = pictures[i];
    QPainter(&moved).fillRect(QRect(100 + static_cast<int>(i) * 20, 200, 71, 96), Qt::white);
    clock.start();
    stream.Add(moved, 100);
    encode.push_back(clock.nsecsElapsed() / 1e6);
  }
  Report("grab and offer on the GUI thread", grab);
  Report("encode a frame on the worker", encode);
  return 0;
}
