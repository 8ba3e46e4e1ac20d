// How long a game's start waits for its cards: each deck we make loaded at "Small window"
// (bitmaps), at "Large window" (faces rendered from the SVG) and at "Large window" on a
// screen of pixel ratio 2, from the libraries as built. A plain program; it prints the
// median of five loads in milliseconds:
//   card_load_bench
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "table/look/card_pictures.h"
#include "table/look/deck_styles.h"

using namespace klondar::table;

namespace {

double MedianMs(int deck, const WindowGeometry& g, double ratio, const QStringList& folders) {
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    CardPictures cards;
    QElapsedTimer clock;
    clock.start();
    cards.LoadDeck(deck, g, ratio, folders);
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList folders{QStringLiteral(KLONDAR_BENCH_LIBRARY_DIR)};
  const WindowGeometry small = GeometryFor(WindowSize::kSmall, {});
  const WindowGeometry large = GeometryFor(WindowSize::kLarge, {});
  std::printf("deck  code   small ms  large ms  large x2 ms\n");
  for (int deck = 0; deck < kDeckStyles; ++deck) {
    if (!DeckStyleAt(deck).made) continue;
    std::printf("%4d  %-4s %9.1f %9.1f %12.1f\n", deck, DeckStyleAt(deck).code,
                MedianMs(deck, small, 1.0, folders), MedianMs(deck, large, 1.0, folders),
                MedianMs(deck, large, 2.0, folders));
  }
  return 0;
}
