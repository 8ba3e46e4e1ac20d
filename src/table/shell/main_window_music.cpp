// The main window's side of the spoken card names and the menu music: the song plays while
// the splash or the menu shows with "Music" on, stops at the table and when the radio starts
// (which switches "Music" off), and Timer2 starts it over once a second after it has ended.
#include <QDir>
#include <QTimer>

#include "extras/radio_controller.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/card_voices.h"
#include "table/look/menu_music.h"
#include "table/look/resource_library.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"

namespace klondar::table {

void TForm1::CreateSoundControls() {
  speaker_ = std::make_unique<CardSpeaker>(LibraryFolders(programFolder_), sounds_.Available());
  music_ = std::make_unique<MenuMusic>(QDir::tempPath(), QStringLiteral(KLONDAR_SOUND_FONT),
                                       sounds_.Available());
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(1000);
  connect(Timer2, &QTimer::timeout, this, &TForm1::FollowMusic);
  Timer2->start();
}

void TForm1::PrepareMenuMusic() {
  if (!music_->PrepareMusic()) {
    Tell(this, "CantCreateMusicFile", Text(Word::kCantCreateMusicFile));
  }
  FollowMusic();
}

void TForm1::FollowMusic() {
  music_->SetMediaPlaying(settings_.music && screen_ != Screen::kTable);
}

void TForm1::RadioStarted() {
  settings_.music = false;
  FollowMusic();
}

void TForm1::EndMusic() {
  // The song's file goes with the settings' save at the end of the run.
  if (saveSettings_) {
    music_->RemoveFile();
  } else {
    music_->SetMediaPlaying(false);
  }
}

bool TForm1::SayCardName(CardCode card, bool wait) {
  int length = 0;
  if (!speaker_->Say(card, VoiceSuffix(), &length)) return false;
  if (wait && length > 0) Pause(length);
  return true;
}

}  // namespace klondar::table
