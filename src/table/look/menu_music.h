// The menu music: the program's own General MIDI song "MidiSong", written once into the
// system's temporary folder as "temp37_25.mid" and played there by FluidSynth with the
// General MIDI sound font of the distribution. Without an audio output nothing is loaded
// and nothing sounds, but the music keeps its state (playing or stopped) all the same.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace klondar::table {

// FluidSynth's gain for the song: its loudest notes some 10 dB below the sound effects.
inline constexpr double kMusicGain = 0.7;

// The song as the program holds it (":/music/MidiSong.mid").
QByteArray MidiSong();
// "temp" + game code + "_25.mid".
QString MusicFileName();

class MenuMusic {
 public:
  // tempFolder: where the song is written; soundFont: the General MIDI sound font;
  // audioDriver: FluidSynth's driver, the sound server the effects play through (Qt's audio
  // outputs are PulseAudio's), not JACK, whose client would start a server of its own, and
  // not ALSA, which prints its failures where no sound card is.
  MenuMusic(QString tempFolder, QString soundFont, bool audioAvailable,
            QString audioDriver = QStringLiteral("pulseaudio"));
  ~MenuMusic();
  MenuMusic(const MenuMusic&) = delete;
  MenuMusic& operator=(const MenuMusic&) = delete;

  // PrepareMusic: writes the song file unless it holds the song already; false when it
  // cannot be written, and the music then stays silent.
  bool PrepareMusic();
  // SetMediaPlaying: starts (true) or stops (false) the song; starting it while it plays
  // changes nothing, and starts it over once it has ended. Nothing plays before PrepareMusic
  // has written the file; a file removed since is written again.
  void SetMediaPlaying(bool play);
  // The song is playing (or would be, were there an audio output).
  bool Playing() const { return playing_; }
  // Stops the song and removes its file (the settings are saved as the program ends).
  void RemoveFile();
  QString FilePath() const;

 private:
  struct Synth;
  // The FluidSynth voice and audio driver, made on first start; null without audio output
  // or when FluidSynth has no driver or sound font here.
  Synth* LoadSynth();

  QString tempFolder_;
  QString soundFont_;
  bool audioAvailable_;
  QString audioDriver_;
  bool prepared_ = false;
  bool playing_ = false;
  bool synthFailed_ = false;
  std::unique_ptr<Synth> synth_;
};

}  // namespace klondar::table
