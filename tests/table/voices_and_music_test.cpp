// The spoken card names and the menu song: the voice library the build speaks, what
// SayCardName does with and without it, the song FluidSynth plays, and the music following
// the screens. No sound is heard: the tests run without an audio output and look at what
// was taken from the library and at the music's state.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "extras/radio_settings_file.h"
#include "gui_driver.h"
#include "table/look/card_voices.h"
#include "table/look/menu_music.h"
#include "table/look/wav_player.h"
#include "table/look/words.h"

namespace klondar::table::testing {
namespace {

const QStringList kVoiceSuffixes = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                    "Chi", "Ita", "Cze", "Jap", "Kor"};

QStringList BuiltLibraries() { return {QStringLiteral(KLONDAR_TEST_LIBRARY_DIR)}; }

TEST(VoiceLibrary, EveryCardIsSpokenInEveryLanguageAndTheAceOfSpadesDiffersInEach) {
  const CardCode aceOfSpades{kAce, kSpades};
  ASSERT_EQ(VoiceResourceName(aceOfSpades, "Eng"), "Pi5AVoiceEng");
  QSet<QByteArray> aces;
  for (int language = 0; language < 10; ++language) {
    ASSERT_TRUE(SetLanguage(language));
    ASSERT_EQ(VoiceSuffix(), kVoiceSuffixes[language]);
    for (int suit = 1; suit <= 4; ++suit) {
      for (int rank = 1; rank <= 8; ++rank) {
        const CardCode card{kRanks[rank], kSuits[suit]};
        const std::optional<QByteArray> wav = TakeCardVoice(card, VoiceSuffix(), BuiltLibraries());
        ASSERT_TRUE(wav.has_value());
        const std::optional<WavSamples> samples = ReadWav(*wav);
        ASSERT_TRUE(samples.has_value()) << VoiceResourceName(card, VoiceSuffix()).toStdString();
        // A spoken name, not a click and not a sentence.
        EXPECT_GT(samples->LengthMs(), 300);
        EXPECT_LT(samples->LengthMs(), 4000);
        if (card == aceOfSpades) aces.insert(*wav);
      }
    }
  }
  SetLanguage(0);
  EXPECT_EQ(aces.size(), 10);
}

TEST(VoiceLibrary, WithoutTheLibrarySayCardNameAnswersFalseAndTakesNothing) {
  QTemporaryDir empty;
  QTemporaryDir damaged;
  QFile file(damaged.filePath(kVoiceLibrary));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a resource library");
  file.close();
  for (const QString& folder : {empty.path(), damaged.path()}) {
    EXPECT_FALSE(TakeCardVoice(CardCode{kAce, kSpades}, "Eng", {folder}).has_value());
    CardSpeaker speaker({folder}, true);
    int length = -1;
    EXPECT_FALSE(speaker.Say(CardCode{kAce, kSpades}, "Eng", &length));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(speaker.LastVoice().isEmpty());
  }
  // A code that is no card finds the library but nothing in it.
  CardSpeaker speaker(BuiltLibraries(), false);
  EXPECT_TRUE(speaker.Say(kEmptyCard, "Eng"));
  EXPECT_TRUE(speaker.LastVoice().isEmpty());
}

TEST(VoiceLibrary, WavesThatAreNoPcmAreRefused) {
  QByteArray wav = *TakeCardVoice(CardCode{kSeven, kHearts}, "Eng", BuiltLibraries());
  ASSERT_TRUE(ReadWav(wav).has_value());
  QByteArray compressed = wav;
  compressed[20] = 3;  // the format tag: floating point
  QByteArray cut = wav.left(40);
  QByteArray overlong = wav;
  overlong[16] = '\x7f';  // the format chunk claims more bytes than the file has
  overlong[19] = '\x7f';
  for (const QByteArray& bad : {compressed, cut, overlong, QByteArray("RIFF"), QByteArray()}) {
    EXPECT_FALSE(ReadWav(bad).has_value());
  }
}

// Renders the song into samples the way FluidSynth plays it, without an audio output.
struct Rendering {
  bool ended = false;
  int ticks = 0;
  int beatsPerMinute = 0;
  double seconds = 0;
  int peak = 0;
};
Rendering RenderSong(const QString& file) {
  Rendering result;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setnum(settings, "synth.gain", kMusicGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = nullptr;
  if (fluid_synth_sfload(synth, KLONDAR_SOUND_FONT, 1) != FLUID_FAILED) {
    player = new_fluid_player(synth);
    const QByteArray path = QFile::encodeName(file);
    if (fluid_player_add(player, path.constData()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
      double rate = 44100;
      fluid_settings_getnum(settings, "synth.sample-rate", &rate);
      std::vector<short> block(2 * 1024);
      long frames = 0;
      // Two minutes at most: a song that never ends fails below.
      while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < rate * 120) {
        fluid_synth_write_s16(synth, 1024, block.data(), 0, 2, block.data(), 1, 2);
        frames += 1024;
        for (const short s : block) result.peak = std::max(result.peak, std::abs(int{s}));
      }
      result.seconds = frames / rate;
      result.ended = fluid_player_get_status(player) == FLUID_PLAYER_DONE;
      result.ticks = fluid_player_get_total_ticks(player);
      result.beatsPerMinute = fluid_player_get_bpm(player);
    }
    delete_fluid_player(player);
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return result;
}

TEST(MenuSong, IsAMidiFileThatFluidSynthPlaysAudiblyToItsEnd) {
  QTemporaryDir temp;
  MenuMusic music(temp.path(), KLONDAR_SOUND_FONT, false);
  ASSERT_TRUE(music.PrepareMusic());
  EXPECT_EQ(QFileInfo(music.FilePath()).fileName(), "temp37_25.mid");
  QFile file(music.FilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), MidiSong());
  EXPECT_TRUE(fluid_is_midifile(QFile::encodeName(music.FilePath()).constData()));
  const Rendering song = RenderSong(music.FilePath());
  // 16 bars of 4 beats at 96 a minute: 40 seconds, and the player's two seconds of grace
  // for ringing notes (the song leaves none ringing).
  EXPECT_TRUE(song.ended);
  EXPECT_EQ(song.ticks, 16 * 4 * 480);
  EXPECT_EQ(song.beatsPerMinute, 96);
  EXPECT_GE(song.seconds, 40.0);
  EXPECT_LT(song.seconds, 42.5);
  // Well heard, not clipped.
  EXPECT_GT(song.peak, 6000);
  EXPECT_LT(song.peak, 32767);
}

TEST(MenuSong, AnotherFileOfTheSongsNameIsReplacedByTheSong) {
  QTemporaryDir temp;
  MenuMusic music(temp.path(), KLONDAR_SOUND_FONT, false);
  for (const QByteArray& other : {QByteArray("MThd and then anything"), MidiSong().left(100)}) {
    QFile file(music.FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(other);
    file.close();
    ASSERT_TRUE(music.PrepareMusic());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), MidiSong());
  }
}

TEST(MenuSong, AFolderThatTakesNoFileLeavesTheMusicSilent) {
  QTemporaryDir temp;
  MenuMusic music(temp.filePath("no/such/folder"), KLONDAR_SOUND_FONT, false);
  EXPECT_FALSE(music.PrepareMusic());
  music.SetMediaPlaying(true);
  EXPECT_FALSE(music.Playing());
}

TEST(MenuSong, StartsOnceStopsAndLeavesNoFileBehindAndWritesAgainAFileTakenAway) {
  QTemporaryDir temp;
  MenuMusic music(temp.path(), KLONDAR_SOUND_FONT, false);
  music.SetMediaPlaying(true);  // not prepared yet
  EXPECT_FALSE(music.Playing());
  ASSERT_TRUE(music.PrepareMusic());
  music.SetMediaPlaying(true);
  music.SetMediaPlaying(true);
  EXPECT_TRUE(music.Playing());
  // Another copy of the game, ending, removed the shared file: the next tick writes it again.
  ASSERT_TRUE(QFile::remove(music.FilePath()));
  music.SetMediaPlaying(true);
  EXPECT_TRUE(music.Playing());
  EXPECT_TRUE(QFileInfo::exists(music.FilePath()));
  music.SetMediaPlaying(false);
  EXPECT_FALSE(music.Playing());
  music.RemoveFile();
  EXPECT_FALSE(QFileInfo::exists(music.FilePath()));
  music.SetMediaPlaying(true);
  EXPECT_FALSE(music.Playing());
}

TEST(MenuSong, WhereFluidSynthFindsNoDriverTheSongIsSilentAndSaysNothing) {
  // An audio output Qt knows of, but no driver FluidSynth can open (a driver it does not
  // know; the default one too, where no sound server runs, as in CI): nothing sounds,
  // nothing is printed, and Timer2's next ticks try nothing again.
  for (const QString& driver : {QStringLiteral("no-such-driver"), QStringLiteral("pulseaudio")}) {
    QTemporaryDir temp;
    MenuMusic music(temp.path(), KLONDAR_SOUND_FONT, true, driver);
    ASSERT_TRUE(music.PrepareMusic());
    ::testing::internal::CaptureStderr();
    for (int tick = 0; tick < 3; ++tick) music.SetMediaPlaying(true);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "") << driver.toStdString();
    EXPECT_TRUE(music.Playing());
    music.SetMediaPlaying(false);
    EXPECT_FALSE(music.Playing());
  }
}

// The window as the program makes it, its temporary folder a private one, its program
// folder in a private parent folder (where the radio keeps its settings).
class MusicAndVoices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid() && temp_.isValid());
    ASSERT_TRUE(QDir(root_.path()).mkpath("game"));
    savedTemp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp_.path()));
  }
  void TearDown() override {
    window_.reset();
    qputenv("TMPDIR", savedTemp_);
    SetLanguage(0);
  }
  // The window at its splash with the settings read at start-up.
  void Open(bool musicOn) {
    const std::filesystem::path home = Home();
    ASSERT_TRUE(PrepareClubFiles(home, nullptr).usable);
    window_ = std::make_unique<TForm1>(TableOptions{}, home, 5);
    storage::Settings settings = QuickGameSettings();
    settings.music = musicOn;
    settings.radioListFromDisk = true;
    window_->UseSettings(settings);
    window_->UseClub(true, true);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  std::filesystem::path Home() const { return root_.filePath("game").toStdString(); }
  QString SongFile() const { return temp_.filePath("temp37_25.mid"); }
  // The menu with the options window open; the handler gets the window and closes it.
  void InOptions(const std::function<void(QWidget*)>& handler) {
    ModalAnswerer options("TFormOptions", [&](QWidget* dialog) {
      handler(dialog);
      Click(ButtonOf(dialog, "ButtonOk"));
    });
    Click(ButtonOf(window_.get(), "Button10"));
    ASSERT_EQ(options.Answered(), 1);
  }

  QTemporaryDir root_;
  QTemporaryDir temp_;
  QByteArray savedTemp_;
  std::unique_ptr<TForm1> window_;
};

TEST_F(MusicAndVoices, TheSongPlaysOnTheMenuStopsAtTheTableAndItsFileGoesAtTheEnd) {
  Open(true);
  EXPECT_TRUE(window_->Music().Playing());
  QFile file(SongFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), MidiSong());
  QTest::keyClick(window_.get(), Qt::Key_Space);
  ASSERT_EQ(window_->CurrentScreen(), Screen::kMenu);
  EXPECT_TRUE(window_->Music().Playing());

  ASSERT_EQ(EnterAsNewPlayer(*window_, "Anna"), 1);
  ASSERT_EQ(window_->CurrentScreen(), Screen::kTable);
  EXPECT_FALSE(window_->Music().Playing());
  // Timer2's second does not bring it back at the table.
  QTest::qWait(1200);
  EXPECT_FALSE(window_->Music().Playing());

  {
    ModalAnswerer yes("Confirmation", [](QWidget* box) { Click(ButtonOf(box, "YesButton")); });
    window_->findChild<QAction*>("ExitToMenu")->trigger();
    ASSERT_EQ(yes.Answered(), 1);
  }
  ASSERT_EQ(window_->CurrentScreen(), Screen::kMenu);
  EXPECT_TRUE(window_->Music().Playing());

  window_->close();
  EXPECT_FALSE(window_->Music().Playing());
  EXPECT_FALSE(QFileInfo::exists(SongFile()));
}

TEST_F(MusicAndVoices, WithMusicOffTheMenuStaysSilentAndTheCheckBoxSwitchesItAtOnce) {
  Open(false);
  QTest::keyClick(window_.get(), Qt::Key_Space);
  ASSERT_EQ(window_->CurrentScreen(), Screen::kMenu);
  QTest::qWait(1200);
  EXPECT_FALSE(window_->Music().Playing());
  InOptions([&](QWidget* dialog) {
    auto* music = dialog->findChild<QCheckBox*>("CheckBoxMusic");
    ASSERT_FALSE(music->isChecked());
    music->click();
    EXPECT_TRUE(window_->Music().Playing());
    music->click();
    EXPECT_FALSE(window_->Music().Playing());
    music->click();
  });
  EXPECT_TRUE(window_->Music().Playing());
}

TEST_F(MusicAndVoices, TheRadioSwitchesTheMusicOff) {
  // The radio was on at the last exit: it plays again as the splash is left.
  extras::RadioSettings radio;
  radio.radioOn = true;
  radio.stationUrl = "http://127.0.0.1:9/nothing-here";
  ASSERT_TRUE(
      extras::WriteRadioSettings(Home().parent_path() / extras::kRadioSettingsFileName, radio).ok);
  Open(true);
  EXPECT_TRUE(window_->Music().Playing());
  QTest::keyClick(window_.get(), Qt::Key_Space);
  ASSERT_EQ(window_->CurrentScreen(), Screen::kMenu);
  EXPECT_FALSE(window_->Music().Playing());
  EXPECT_FALSE(window_->CurrentSettings().music);
  QTest::qWait(1200);
  EXPECT_FALSE(window_->Music().Playing());
}

TEST_F(MusicAndVoices, AFileThatCannotBeWrittenIsToldAndTheMusicStaysSilent) {
  // A file where the temporary folder should be: nobody can write into it, root neither.
  QFile blocker(temp_.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  qputenv("TMPDIR", QFile::encodeName(blocker.fileName()));
  ModalAnswerer told("CantCreateMusicFile", [](QWidget* box) {
    auto* message = static_cast<QMessageBox*>(box);
    EXPECT_EQ(message->text(), "Can`t create music file!");
    message->accept();
  });
  Open(true);
  EXPECT_EQ(told.Answered(), 1);
  EXPECT_FALSE(window_->Music().Playing());
}

TEST_F(MusicAndVoices, ARightClickOnACardOfTheOwnHandSpeaksItsNameInTheLanguageAndChangesNothing) {
  Open(false);
  QTest::keyClick(window_.get(), Qt::Key_Space);
  ASSERT_EQ(EnterAsNewPlayer(*window_, "Anna"), 1);
  ASSERT_TRUE(WaitFor(
      [&] { return !window_->StepRunning() && window_->Scene().hand[2].cards[1] != kEmptyCard; }));
  for (const int language : {0, 8}) {
    ASSERT_TRUE(SetLanguage(language));
    const GameState before = window_->State();
    const CardCode card = before.hand[2][2];
    QTest::mouseClick(window_.get(), Qt::RightButton, {}, CardPoint(*window_, 2));
    ASSERT_TRUE(WaitFor([&] { return !window_->StepRunning(); }));
    EXPECT_EQ(window_->Speaker().LastVoice(), VoiceResourceName(card, kVoiceSuffixes[language]));
    EXPECT_EQ(window_->State().phase, before.phase);
    EXPECT_EQ(window_->State().hand, before.hand);
    EXPECT_EQ(window_->CurrentScreen(), Screen::kTable);
  }
}

}  // namespace
}  // namespace klondar::table::testing
