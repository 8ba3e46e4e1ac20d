// Writes the menu song "MidiSong": a short piece of our own in D major for flute, nylon
// guitar, strings and bass, 16 bars at 96 beats a minute, as a General MIDI file (format 1).
// It ends on the tonic, a bar before its first note again, so that it loops without a seam.
// Usage: make_menu_song OUT.mid
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kEighth = kTicksPerBeat / 2;
constexpr int kBar = 4 * kTicksPerBeat;
constexpr int kBeatsPerMinute = 96;

struct Event {
  int tick;
  std::vector<std::uint8_t> bytes;
};

class Track {
 public:
  void Add(int tick, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, std::move(bytes)});
  }
  void Note(int channel, int tick, int length, int key, int velocity) {
    Add(tick, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
               static_cast<std::uint8_t>(velocity)});
    // Released a little early, so that repeated notes are heard as two.
    Add(tick + length - 10,
        {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0});
  }
  // The track chunk: events in time order (the order of adding breaks ties, and every
  // release of a note is added before a later note starts).
  std::string Chunk(int endTick) const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Event& a, const Event& b) { return a.tick < b.tick; });
    std::string body;
    int at = 0;
    for (const Event& e : sorted) {
      Delta(body, e.tick - at);
      at = e.tick;
      body.append(e.bytes.begin(), e.bytes.end());
    }
    Delta(body, endTick - at);
    body += std::string("\xFF\x2F\x00", 3);
    return "MTrk" + Be32(static_cast<std::uint32_t>(body.size())) + body;
  }

  static std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
  }

 private:
  static void Delta(std::string& out, int value) {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    std::string bytes(1, static_cast<char>(v & 0x7F));
    while ((v >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (v & 0x7F)));
    out += bytes;
  }
  std::vector<Event> events_;
};

// Notes as MIDI keys: octave 4 holds middle C (60).
enum Key : int {
  Fs2 = 42,
  G2 = 43,
  A2 = 45,
  B2 = 47,
  D3 = 50,
  Fs4 = 66,
  G4 = 67,
  A4 = 69,
  B4 = 71,
  Cs5 = 73,
  D5 = 74,
  E5 = 76,
  Fs5 = 78,
  G5 = 79,
  A5 = 81,
  B5 = 83
};

struct Step {
  int key;  // 0: a rest
  int eighths;
};

// The tune, bar by bar (eight eighths each).
const std::vector<std::vector<Step>> kMelody = {
    {{Fs5, 2}, {E5, 1}, {D5, 1}, {A4, 4}},   // D
    {{B4, 2}, {D5, 2}, {Fs5, 2}, {E5, 2}},   // Bm
    {{D5, 2}, {B4, 2}, {G4, 2}, {B4, 2}},    // G
    {{Cs5, 2}, {E5, 2}, {A4, 4}},            // A
    {{Fs5, 2}, {E5, 1}, {D5, 1}, {A4, 4}},   // D
    {{Cs5, 2}, {A4, 2}, {Fs4, 2}, {A4, 2}},  // F#m
    {{B4, 2}, {D5, 2}, {G5, 3}, {Fs5, 1}},   // G
    {{E5, 6}, {Cs5, 2}},                     // A
    {{D5, 2}, {Fs5, 2}, {B5, 3}, {A5, 1}},   // Bm
    {{G5, 2}, {Fs5, 2}, {E5, 2}, {D5, 2}},   // G
    {{Fs5, 3}, {E5, 1}, {D5, 2}, {A4, 2}},   // D
    {{Cs5, 2}, {E5, 2}, {A5, 4}},            // A
    {{B5, 2}, {A5, 2}, {G5, 2}, {E5, 2}},    // G
    {{Fs5, 2}, {E5, 2}, {Cs5, 2}, {A4, 2}},  // A
    {{D5, 2}, {Fs5, 2}, {A5, 2}, {Fs5, 2}},  // D
    {{D5, 6}, {0, 2}},                       // D
};

// One chord a bar, its root the guitar's lowest note (the bass plays an octave below).
struct Chord {
  int root;
  bool minor;
};
const std::vector<Chord> kChords = {
    {D3, false}, {B2, true},  {G2, false}, {A2, false}, {D3, false}, {Fs2, true},
    {G2, false}, {A2, false}, {B2, true},  {G2, false}, {D3, false}, {A2, false},
    {G2, false}, {A2, false}, {D3, false}, {D3, false},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_menu_song OUT.mid\n");
    return 2;
  }
  const int bars = static_cast<int>(kMelody.size());
  const int end = bars * kBar;

  Track tempo;
  const std::uint32_t microsPerBeat = 60'000'000 / kBeatsPerMinute;
  tempo.Add(
      0, {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(microsPerBeat >> 16),
          static_cast<std::uint8_t>(microsPerBeat >> 8), static_cast<std::uint8_t>(microsPerBeat)});
  tempo.Add(0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});  // 4/4
  tempo.Add(0, {0xFF, 0x59, 0x02, 2, 0});         // D major

  // Channel set-up: program, volume, pan, reverb.
  const auto setUp = [](Track& t, int channel, int program, int volume, int pan) {
    const auto ch = static_cast<std::uint8_t>(channel);
    t.Add(0, {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(program)});
    t.Add(0, {static_cast<std::uint8_t>(0xB0 | ch), 7, static_cast<std::uint8_t>(volume)});
    t.Add(0, {static_cast<std::uint8_t>(0xB0 | ch), 10, static_cast<std::uint8_t>(pan)});
    t.Add(0, {static_cast<std::uint8_t>(0xB0 | ch), 91, 60});
  };

  Track melody;  // flute
  setUp(melody, 0, 73, 100, 64);
  int tick = 0;
  for (const auto& bar : kMelody) {
    for (const Step& s : bar) {
      if (s.key != 0) melody.Note(0, tick, s.eighths * kEighth, s.key, 84);
      tick += s.eighths * kEighth;
    }
  }

  Track guitar;  // nylon guitar: root, fifth, octave, tenth and back, in eighths
  setUp(guitar, 1, 24, 90, 44);
  Track strings;  // the chord held through the bar, softly
  setUp(strings, 2, 48, 60, 84);
  Track bass;  // root and fifth in halves
  setUp(bass, 3, 32, 95, 64);
  for (int b = 0; b < bars; ++b) {
    const Chord& c = kChords[static_cast<std::size_t>(b)];
    const int third = c.minor ? 3 : 4;
    const int start = b * kBar;
    const int pattern[8] = {0, 7, 12, 12 + third, 19, 12 + third, 12, 7};
    for (int i = 0; i < 8; ++i) {
      guitar.Note(1, start + i * kEighth, kEighth, c.root + pattern[i], i == 0 ? 70 : 56);
    }
    for (const int interval : {12, 12 + third, 19})
      strings.Note(2, start, kBar, c.root + interval, 44);
    bass.Note(3, start, 2 * kTicksPerBeat, c.root - 12, 80);
    bass.Note(3, start + 2 * kTicksPerBeat, 2 * kTicksPerBeat, c.root - 5, 70);
  }

  // The last notes have faded at the end of the last bar: their silent release tails end
  // there too, so that the player reports the song's end on time and it starts over at once.
  for (const auto& [track, channel] :
       {std::pair{&melody, 0}, {&guitar, 1}, {&strings, 2}, {&bass, 3}}) {
    track->Add(end, {static_cast<std::uint8_t>(0xB0 | channel), 120, 0});
  }

  std::string file = "MThd" + Track::Be32(6) + std::string("\x00\x01\x00\x05", 4);
  file += static_cast<char>(kTicksPerBeat >> 8);
  file += static_cast<char>(kTicksPerBeat & 0xFF);
  for (const Track* t : {&tempo, &melody, &guitar, &strings, &bass}) file += t->Chunk(end);

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_menu_song: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
