// What the player waits for when a sound is asked for: a right click's card name taken from
// the voice library (the library registered, the WAV read, the library released again),
// and the first start of the menu song, whose FluidSynth reads the General MIDI sound font
// before the first note (measured without an audio driver, which adds little).
//   sound_bench
#include <benchmark/benchmark.h>
#include <fluidsynth.h>

#include <QCoreApplication>

#include "table/look/card_voices.h"

namespace {

using namespace klondar;

void BM_TakeCardVoice(benchmark::State& state) {
  const QStringList folders{QStringLiteral(KLONDAR_BENCH_LIBRARY_DIR)};
  for (auto _ : state) {
    const std::optional<QByteArray> wav =
        table::TakeCardVoice(CardCode{kAce, kSpades}, "Eng", folders);
    if (!wav || wav->isEmpty()) state.SkipWithError("no voice library");
    benchmark::DoNotOptimize(wav);
  }
}
BENCHMARK(BM_TakeCardVoice)->Unit(benchmark::kMicrosecond);

void BM_SoundFontLoad(benchmark::State& state) {
  for (auto _ : state) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (fluid_synth_sfload(synth, KLONDAR_SOUND_FONT, 1) == FLUID_FAILED) {
      state.SkipWithError("no sound font");
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
}
BENCHMARK(BM_SoundFontLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
