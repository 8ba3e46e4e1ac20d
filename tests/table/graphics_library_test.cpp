// The graphics library and the "Customizable" look: with the library the score and
// end-of-game windows take its grounds and emblems and release it when they close; without
// it the look is switched off for design 2, and the settings keep that; the options refuse
// the designs that need it.
#include "table/look/graphics_library.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "gui_driver.h"
#include "storage/settings.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/end_game_window.h"
#include "table/dialogs/options_window.h"
#include "table/dialogs/score_window.h"
#include "table/dialogs/suit_dialog.h"
#include "table/look/gif_player.h"
#include "table/shell/settings_binding.h"

namespace klondar::table {
namespace {

// Seven figures in the form the score window is built with.
const std::array<QString, 7> kFigures = {"50", "25", "1234", "-56", "1178", "  0,00", " 12,34"};

class GraphicsLibrary : public ::testing::Test {
 protected:
  // Resets the library folders after each test so a folder chosen by one test is not seen by the
  // next.
  void TearDown() override { SetGraphicsLibraryFolders({}); }
};

TEST_F(GraphicsLibrary, TheCustomizableLookComesFromTheLibraryWhileAWindowLives) {
  // The folder named by the build's test macro holds the library.
  SetGraphicsLibraryFolders({QStringLiteral(KLONDAR_TEST_LIBRARY_DIR)});
  storage::Settings settings;
  settings.auxiliaryCustom = true;
  settings.auxiliaryDesign = 3;
  // With the library found, the custom flag turns design 3 into the Customizable look and the
  // settings are left as they were.
  ASSERT_EQ(AuxiliaryDesign(settings), kCustomizableDesign);
  EXPECT_TRUE(settings.auxiliaryCustom);
  {
    TFormCount score(kFigures, "Anna", kCustomizableDesign, false, true, nullptr, 3);
    EXPECT_TRUE(score.Customizable());
    EXPECT_FALSE(score.findChild<QLabel*>("Image0")->isVisibleTo(&score));
    EXPECT_NE(score.findChild<QLabel*>("Image2"), nullptr);
    // This timer runs while the window's animations play.
    EXPECT_TRUE(score.findChild<QTimer*>("Timer48")->isActive());
    // The third animation plays the library's GIF, 70 by 70, with more than one frame.
    EXPECT_EQ(score.Animation(2)->Animation(), GraphicsFile("GifB.gif"));
    EXPECT_EQ(score.Animation(2)->size(), QSize(70, 70));
    EXPECT_GT(score.Animation(2)->FrameCount(), 1);

    TFormEndGame end(1, 1234, CyclePlayer::kDuel, kCustomizableDesign, false, false, nullptr);
    EXPECT_TRUE(end.Customizable());
    EXPECT_EQ(end.ClubPlayer()->Animation(), GraphicsFile("GifG.gif"));
    EXPECT_EQ(end.size(), QSize(625, 705));

    // The trump dialog stands on the library's ground, 260 high.
    TFormMastKlo suit(kHearts, nullptr);
    EXPECT_EQ(suit.minimumHeight(), 260);
  }
  // Once both windows are destroyed the library's file no longer exists.
  EXPECT_FALSE(QFile::exists(GraphicsFile("GFormCount.jpg"))) << "released with the windows";
}

TEST_F(GraphicsLibrary, WithoutItTheLookGivesWayToDesignTwo) {
  QTemporaryDir empty;
  SetGraphicsLibraryFolders({empty.path()});
  storage::Settings settings;
  settings.auxiliaryCustom = true;
  // Without the library the look falls back to design 2, and the settings are rewritten to match:
  // custom off, design 2.
  EXPECT_EQ(AuxiliaryDesign(settings), 2);
  EXPECT_FALSE(settings.auxiliaryCustom);
  EXPECT_EQ(settings.auxiliaryDesign, 2);

  // A window asked for the look all the same shows design 2.
  TFormCount score(kFigures, "Anna", kCustomizableDesign, false, true, nullptr);
  EXPECT_FALSE(score.Customizable());
  // Design 2's measures: the score window is 525 high and its third animation is "GClubF".
  EXPECT_EQ(score.height(), 525);
  EXPECT_EQ(score.Animation(2)->Animation(), "GClubF");
  TFormEndGame end(3, 1234, CyclePlayer::kMember, kCustomizableDesign, false, false, nullptr);
  EXPECT_FALSE(end.Customizable());
  EXPECT_EQ(end.width(), 560);
  TFormMastKlo suit(kHearts, nullptr);
  EXPECT_LT(suit.minimumHeight(), 260);
}

TEST_F(GraphicsLibrary, TheOptionsRefuseItsDesignsWithoutTheLibraryAndSaySo) {
  QTemporaryDir empty;
  const struct {
    const char* combo;
    int index;
    // A member pointer to the flag the choice sets; nullptr for the menu combo, whose check is
    // menuDesign becoming 1.
    bool storage::Settings::*chosen;  // what the choice sets when the library is there
  } designs[] = {{"ComboBoxAuxDesign", 3, &storage::Settings::auxiliaryCustom},
                 {"ComboBoxMenuDesign", 1, nullptr}};
  for (const auto& design : designs) {
    for (const bool present : {true, false}) {
      SCOPED_TRACE(std::string(design.combo) + (present ? " with" : " without"));
      // Each run switches between the test library and an empty folder.
      SetGraphicsLibraryFolders(
          {present ? QStringLiteral(KLONDAR_TEST_LIBRARY_DIR) : empty.path()});
      storage::Settings settings;
      settings.menuDesign = 0;
      settings.tableDesign = 1;
      settings.auxiliaryDesign = 3;
      TFormOptions options(settings, QSize(1920, 1080));
      options.show();
      QString told;
      // Catches the box named "GraphicsMissing", keeps its text and accepts it so the test does
      // not block.
      testing::ModalAnswerer missing("GraphicsMissing", [&told](QWidget* box) {
        told = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
      });
      auto* combo = options.findChild<QComboBox*>(design.combo);
      // Setting the index raises the same change a user's choice does.
      combo->setCurrentIndex(design.index);
      if (present) {
        EXPECT_EQ(missing.Answered(), 0);
        if (design.chosen != nullptr) {
          EXPECT_TRUE(settings.*design.chosen);
        } else {
          EXPECT_EQ(settings.menuDesign, 1);
        }
        continue;
      }
      // Without the library either choice is undone: the box names the missing file, the custom
      // flag stays off, the auxiliary design becomes 1, the menu and table designs become 0 and
      // the combo returns to its first item.
      EXPECT_EQ(told, "Can`t find the file VelCGraph1.rcc");
      EXPECT_FALSE(settings.auxiliaryCustom);
      EXPECT_EQ(settings.auxiliaryDesign, 1);
      EXPECT_EQ(settings.menuDesign, 0);
      EXPECT_EQ(settings.tableDesign, 0);
      EXPECT_EQ(combo->currentIndex(), 0);
    }
  }
}

}  // namespace
}  // namespace klondar::table
