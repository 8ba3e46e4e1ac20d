// The main window's side of the settings: taking them at start-up, the options window,
// and writing them at close.
#include <QDate>
#include <QScreen>

#include "extras/calendar_cards.h"
#include "storage/settings_file.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/options_window.h"
#include "table/dialogs/speed_dialog.h"
#include "table/look/cursors.h"
#include "table/look/resource_library.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/shell/library_downloads.h"
#include "table/shell/main_window.h"
#include "table/shell/settings_binding.h"

namespace klondar::table {

void TForm1::UseSettings(const storage::Settings& settings) {
  settings_ = settings;
  saveSettings_ = true;
  LoadRadio();
  PrepareMenuMusic();
  lastName_ = QString::fromStdString(settings_.playerName);
  // What the settings file does not hold stays as the window was made with it.
  const TableOptions made = options_;
  options_ = TableOptionsFrom(settings_);
  options_.openCards = made.openCards;
  options_.pausePercent = made.pausePercent;
  SetOwnCursors(options_.ownCursors);
  SetNewButtonLook(options_.newButtons);
  menuLook_.titleDesign = options_.titleDesign;
  if (screen_ != Screen::kSplash) ChangeWindowSize();
}

void TForm1::OpenOptions() {
  PlayWaveResource("WOpenFo", false);
  if (screen_ != Screen::kMenu) return;
  const QScreen* s = screen();
  TFormOptions options(settings_, s != nullptr ? s->availableGeometry().size() : QSize(), this);
  options.UseLibraryFolders(LibraryFolders(programFolder_));
  connect(&options, &TFormOptions::LanguageChanged, this, &TForm1::ApplyLanguage);
  connect(&options, &TFormOptions::PresentationChanged, this, &TForm1::TakePresentationOptions);
  connect(&options, &TFormOptions::WindowSizeChanged, this, &TForm1::ChangeWindowSize);
  options.SetLibraryShelf(ClubLibraryShelf(
      programFolder_, [this](bool ok) { PlayWaveResource(ok ? "WToMenK" : "WWrongs", false); }));
  options.exec();
  // The menu stands on the background chosen; a library fetched now is found.
  LoadCardPictures();
  update();
  // "Multiplayer" chooses which club the list shows.
  ShowClubList();
}

void TForm1::ChooseSpeed() {
  settings_.flightSpeed = AskFlightSpeed(settings_.flightSpeed, this);
  TakePresentationOptions();
}

void TForm1::TakePresentationOptions() {
  TableOptions chosen = TableOptionsFrom(settings_);
  // The window size changes with its layout in ChangeWindowSize; the open hand and the title
  // design belong to this run, not to the options window.
  chosen.windowSize = options_.windowSize;
  chosen.openCards = options_.openCards;
  chosen.titleDesign = options_.titleDesign;
  chosen.pausePercent = options_.pausePercent;
  options_ = chosen;
  SetOwnCursors(options_.ownCursors);
  SetNewButtonLook(options_.newButtons);
  for (TVelCardsButton* b : findChildren<TVelCardsButton*>()) b->SetNata(options_.newButtons);
  // On the table the engine sets the pointer with its next step.
  if (screen_ != Screen::kTable) SetPointer(PointerShape::kNormal);
  if (screen_ == Screen::kMenu) ShowMenuAnimations();
  FollowMusic();
  update();
}

void TForm1::ChangeWindowSize() {
  options_.windowSize = TableOptionsFrom(settings_).windowSize;
  ApplyWindowSize();
  LoadCardPictures();
  if (screen_ == Screen::kMenu) {
    calendar_->ShowCalendar(geometry_);
    ShowRadioPanel();
    ShowSigns();
  }
  update();
}

void TForm1::SaveSettingsAtClose() {
  settings_.titleDesign = menuLook_.titleDesign;
  if (storage::SaveSettings(programFolder_, settings_).ok) return;
  Tell(this, "CantSaveOptions", Text(Word::kCantSaveOptions));
}

}  // namespace klondar::table
