#include "table/look/menu_music.h"

#include <fluidsynth.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "storage/atomic_write.h"

namespace klondar::table {
namespace {

constexpr int kGameCode = 37;

// FluidSynth reports to stderr by default; the menu music has nobody to tell, and a machine
// without a sound card would print a line at every start.
void SilenceFluidSynth() {
  for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

}  // namespace

QByteArray MidiSong() {
  QFile file(QStringLiteral(":/music/MidiSong.mid"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString MusicFileName() { return QStringLiteral("temp%1_25.mid").arg(kGameCode); }

struct MenuMusic::Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  fluid_player_t* player = nullptr;

  ~Synth() {
    StopPlayer();
    if (driver) delete_fluid_audio_driver(driver);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
  void StopPlayer() {
    if (!player) return;
    fluid_player_stop(player);
    delete_fluid_player(player);
    player = nullptr;
    fluid_synth_all_sounds_off(synth, -1);
    fluid_synth_system_reset(synth);
  }
  bool Start(const QString& file) {
    StopPlayer();
    player = new_fluid_player(synth);
    if (!player) return false;
    const QByteArray path = QFile::encodeName(file);
    if (fluid_player_add(player, path.constData()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
      StopPlayer();
      return false;
    }
    return true;
  }
  // At its last tick: the player itself reports the end only two seconds later, after its
  // grace for ringing notes, which would make a gap in the loop. Until the player has read
  // the file (at its first tick of audio) its length is 0, and the song has not ended.
  bool Ended() const {
    if (!player || fluid_player_get_status(player) == FLUID_PLAYER_DONE) return true;
    const int length = fluid_player_get_total_ticks(player);
    return length > 0 && fluid_player_get_current_tick(player) >= length;
  }
};

MenuMusic::MenuMusic(QString tempFolder, QString soundFont, bool audioAvailable,
                     QString audioDriver)
    : tempFolder_(std::move(tempFolder)),
      soundFont_(std::move(soundFont)),
      audioAvailable_(audioAvailable),
      audioDriver_(std::move(audioDriver)) {}

MenuMusic::~MenuMusic() = default;

QString MenuMusic::FilePath() const { return QDir(tempFolder_).filePath(MusicFileName()); }

bool MenuMusic::PrepareMusic() {
  const QString path = FilePath();
  const QByteArray song = MidiSong();
  // The temporary folder is everybody's: a file of that name that is not our song (an older
  // game's, or anyone's) is replaced rather than handed to the synthesiser.
  QFile existing(path);
  const bool ours = existing.open(QIODevice::ReadOnly) && existing.size() == song.size() &&
                    existing.readAll() == song;
  existing.close();
  // Written whole or not at all: another copy of the game may be reading it.
  prepared_ =
      !song.isEmpty() &&
      (ours || storage::ReplaceFile(QFile::encodeName(path).toStdString(), song.toStdString()).ok);
  return prepared_;
}

MenuMusic::Synth* MenuMusic::LoadSynth() {
  if (synth_ || synthFailed_ || !audioAvailable_) return synth_.get();
  SilenceFluidSynth();
  auto s = std::make_unique<Synth>();
  s->settings = new_fluid_settings();
  if (s->settings) {
    fluid_settings_setnum(s->settings, "synth.gain", kMusicGain);
    s->synth = new_fluid_synth(s->settings);
  }
  // Always a driver named: without one FluidSynth tries its own list, JACK first. A name it
  // does not know gives no driver.
  if (s->synth) {
    fluid_settings_setstr(s->settings, "audio.driver", audioDriver_.toLatin1().constData());
    s->driver = new_fluid_audio_driver(s->settings, s->synth);
  }
  // The sound font (150 MB) only once there is somewhere to play it.
  if (!s->driver ||
      fluid_synth_sfload(s->synth, QFile::encodeName(soundFont_).constData(), 1) == FLUID_FAILED) {
    synthFailed_ = true;  // tried once per run, not at every tick of Timer2
    return nullptr;
  }
  synth_ = std::move(s);
  return synth_.get();
}

void MenuMusic::SetMediaPlaying(bool play) {
  // Another copy of the game that ended has taken the shared file with it: written again.
  if (play && prepared_ && !QFileInfo::exists(FilePath())) PrepareMusic();
  if (!play || !prepared_) {
    if (synth_) synth_->StopPlayer();
    playing_ = false;
    return;
  }
  Synth* synth = LoadSynth();
  if (playing_ && (!synth || !synth->Ended())) return;
  playing_ = true;
  if (synth && !synth->Start(FilePath())) playing_ = false;
}

void MenuMusic::RemoveFile() {
  SetMediaPlaying(false);
  synth_.reset();
  QFile::remove(FilePath());
  prepared_ = false;
}

}  // namespace klondar::table
