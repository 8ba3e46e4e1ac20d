// The options window as a player uses it: opened from the menu, a new language, other
// rules and another window size, then the program closed and started again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <array>

#include "gui_driver.h"
#include "storage/settings_file.h"
#include "table/dialogs/options_window.h"
#include "table/look/font_roles.h"
#include "table/look/gif_player.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/shell/program_start.h"

namespace klondar::table::testing {
namespace {

// Row of the language list and the language index it sets; the settings file stores the same
// number.
constexpr int kRussian = 1;

class OptionsWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid()); }
  // Language and font role choices are shared by the whole program, so each test puts them back to
  // their defaults for the next one.
  void TearDown() override {
    SetLanguage(0);
    for (int role = 0; role < kFontRoleCount; ++role) {
      SetFontRoleChoice(static_cast<FontRole>(role),
                        DefaultFontRoleChoice(static_cast<FontRole>(role)));
    }
  }

  // Opens the main window on the fixture's folder, waits until it is on screen and clicks once
  // inside it; every test expects the menu screen after that click.
  std::unique_ptr<TForm1> Start() {
    auto window = OpenMainWindow(home_.path().toStdString(), 5);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(window->CurrentScreen(), Screen::kMenu);
    return window;
  }

  // Each test gets a fresh folder, so a test begins with no settings file unless it writes one.
  QTemporaryDir home_;
};

TEST_F(OptionsWindow, ChoicesReachTheFileAndTheNextStart) {
  auto window = Start();
  // Kept to show below that the size chosen in the dialog changed the window.
  const QSize smallClient = window->Geometry().client;
  // Everything inside this handler runs against the options dialog opened by the click on Button10
  // below; Answered() later shows it ran once.
  ModalAnswerer options("TFormOptions", [&](QWidget* dialog) {
    auto* tabs = dialog->findChild<QTabWidget*>("PageControl1");
    ASSERT_EQ(tabs->count(), 9);
    EXPECT_EQ(tabs->tabText(0), "General");
    EXPECT_EQ(tabs->tabText(8), "Design");
    // The controls show the settings of a new installation.
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("RadioButton501")->isChecked());
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("CheckBoxFreza")->isChecked());

    dialog->findChild<QListWidget*>("ListBoxLanguage")->setCurrentRow(kRussian);
    // The window follows the language at once.
    EXPECT_EQ(tabs->tabText(0), "Общие");
    EXPECT_EQ(dialog->windowTitle(), Text(Word::kOptions));

    // The 301 radio button is what makes the saved target score 301, and unticking the freza box
    // saves optFreza as false.
    Click(dialog->findChild<QRadioButton*>("RadioButton301"));
    Click(dialog->findChild<QCheckBox*>("CheckBoxFreza"));
    Click(dialog->findChild<QCheckBox*>("CheckBoxQueue"));
    // Full screen is offered on every screen; the menu is laid out again at once.
    auto* sizes = dialog->findChild<QListWidget*>("ListBoxWindow");
    // Small and full screen are offered on every screen, so the list has at least two rows and row
    // 1 is full screen.
    ASSERT_GE(sizes->count(), 2);
    EXPECT_EQ(sizes->item(0)->toolTip(), "760 x 500");
    sizes->setCurrentRow(1);
    EXPECT_EQ(window->Geometry().client,
              ClientSizeFor(WindowSize::kFullScreen, window->screen()->geometry().size()));
    // The speed dialog, from the button that shows the speed.
    ModalAnswerer speed("TFormSpeed", [](QWidget* speedDialog) {
      auto* track = speedDialog->findChild<QSlider*>("TrackBar1");
      EXPECT_EQ(track->minimum(), 1);
      EXPECT_EQ(track->maximum(), 6);
      EXPECT_EQ(track->value(), 4);
      track->setValue(2);
      Click(ButtonOf(speedDialog, "OkButton"));
    });
    Click(ButtonOf(dialog, "ButtonSpeed"));
    EXPECT_EQ(ButtonOf(dialog, "ButtonSpeed")->text(), "Скорость=2");
    Click(ButtonOf(dialog, "ButtonOk"));
  });
  Click(ButtonOf(window.get(), "Button10"));
  ASSERT_EQ(options.Answered(), 1);
  EXPECT_NE(window->Geometry().client, smallClient);
  // The menu that is shown is the same as a fresh layout of the new geometry.
  EXPECT_EQ(window->Menu().newPlayer, LayoutMenu(window->Geometry()).newPlayer);
  // The main window's captions follow at once.
  EXPECT_EQ(ButtonOf(window.get(), "Button6")->text(), "Новый игрок");
  window->close();
  // The window is destroyed before the file is read, so the file checked is what the window left
  // behind.
  window.reset();

  const storage::LoadedSettings file = storage::LoadSettings(home_.path().toStdString());
  ASSERT_EQ(file.source, storage::SettingsSource::kFile);
  EXPECT_EQ(file.settings.language, kRussian);
  EXPECT_EQ(file.settings.windowSize, static_cast<int>(WindowSize::kFullScreen));
  EXPECT_EQ(file.settings.rules.targetScore, 301);
  EXPECT_FALSE(file.settings.rules.optFreza);
  EXPECT_TRUE(file.settings.rules.optAlternateFirstBidder);
  EXPECT_TRUE(file.settings.rules.optTrumpSevenExchange);
  EXPECT_EQ(file.settings.flightSpeed, 2);

  // The language is reset by hand, so the Russian after the restart can only come from the file.
  SetLanguage(0);
  auto again = Start();
  EXPECT_EQ(Language(), kRussian);
  EXPECT_EQ(ButtonOf(again.get(), "Button6")->text(), "Новый игрок");
  EXPECT_EQ(again->CurrentSettings().rules.targetScore, 301);
  EXPECT_EQ(again->Geometry().client,
            ClientSizeFor(WindowSize::kFullScreen, again->screen()->geometry().size()));
}

TEST_F(OptionsWindow, ALanguageAndTheButtonLookReachEveryCaptionAndButtonAtOnce) {
  auto window = Start();
  ModalAnswerer options("TFormOptions", [&](QWidget* dialog) {
    dialog->findChild<QListWidget*>("ListBoxLanguage")->setCurrentRow(kRussian);
    auto* newButtons = dialog->findChild<QCheckBox*>("CheckBoxNewButtons");
    auto* tabs = dialog->findChild<QTabWidget*>("PageControl1");
    for (int tab = 0; tab < tabs->count(); ++tab) {
      // Brings forward the tab that holds the check box, so the mouse click lands on a widget that
      // is shown.
      if (tabs->widget(tab)->isAncestorOf(newButtons)) tabs->setCurrentIndex(tab);
    }
    // On its box: the widget is wider than its text.
    QTest::mouseClick(newButtons, Qt::LeftButton, {}, QPoint(6, newButtons->height() / 2));
    ASSERT_TRUE(newButtons->isChecked());
    // The window's own button is the game's, as in its other windows.
    ASSERT_NE(qobject_cast<TVelCardsButton*>(ButtonOf(dialog, "ButtonOk")), nullptr);
    Click(ButtonOf(dialog, "ButtonOk"));
  });
  Click(ButtonOf(window.get(), "Button10"));
  ASSERT_EQ(options.Answered(), 1);
  const struct {
    const char* name;
    Word word;
  } buttons[] = {{"Button6", Word::kNewPlayer}, {"Button10", Word::kOptions},
                 {"Button11", Word::kExit},     {"Button9", Word::kTopTen},
                 {"BMode", Word::kMode},        {"BHistory", Word::kHistory},
                 {"BHelp", Word::kHelp},        {"BAbout", Word::kAbout}};
  for (const auto& b : buttons) {
    EXPECT_EQ(ButtonOf(window.get(), b.name)->text(), Text(b.word)) << b.name;
  }
  EXPECT_EQ(Text(Word::kNewPlayer), "Новый игрок");
  EXPECT_EQ(window->windowTitle(), Text(Word::kWindowCaption));
  auto* menu = window->findChild<QMenu*>("PopupMenu1");
  EXPECT_EQ(menu->findChild<QAction*>("GeneralScore")->text(), "Общий счёт");
  EXPECT_EQ(menu->findChild<QAction*>("About")->text(), "О программе");
  // After the new button look is ticked, each of the game's buttons in the main window reports it.
  for (auto* b : window->findChildren<TVelCardsButton*>()) {
    EXPECT_TRUE(b->Nata()) << b->objectName().toStdString();
  }
}

TEST_F(OptionsWindow, TheGifCheckBoxStartsAndStopsTheMenuAnimationsAtOnce) {
  auto window = Start();
  // The players are looked up by name on every call, so the lambda serves inside the dialog
  // handler too.
  const auto players = [&] {
    return std::array{window->findChild<GifPlayer*>("RxGIFAn1"),
                      window->findChild<GifPlayer*>("RxGIFAn2")};
  };
  for (GifPlayer* player : players()) {
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isVisible());
    EXPECT_TRUE(player->Running()) << "on in a new installation";
  }
  EXPECT_EQ(players()[0]->Animation(), "GifMenu1");
  EXPECT_EQ(players()[1]->Animation(), "GifMenu2");
  ModalAnswerer options("TFormOptions", [&](QWidget* dialog) {
    auto* gif = dialog->findChild<QCheckBox*>("CheckBoxGif");
    ASSERT_TRUE(gif->isChecked());
    // On the box itself: the wide check box takes no click right of its caption.
    const auto tick = [gif] {
      QTest::mouseClick(gif, Qt::LeftButton, {}, QPoint(6, gif->height() / 2));
    };
    // Three ticks: off, on, then off again, so the value saved when OK is clicked is off.
    tick();
    for (GifPlayer* player : players()) {
      EXPECT_FALSE(player->Running());
      // Stopping also returns each animation to its first frame.
      EXPECT_EQ(player->Frame(), 0);
    }
    tick();
    for (GifPlayer* player : players()) EXPECT_TRUE(player->Running());
    tick();
    Click(ButtonOf(dialog, "ButtonOk"));
  });
  Click(ButtonOf(window.get(), "Button10"));
  ASSERT_EQ(options.Answered(), 1);
  window->close();
  window.reset();

  // Off in the settings: the next start shows them still.
  ASSERT_FALSE(storage::LoadSettings(home_.path().toStdString()).settings.menuAnimation);
  auto again = Start();
  for (GifPlayer* player :
       {again->findChild<GifPlayer*>("RxGIFAn1"), again->findChild<GifPlayer*>("RxGIFAn2")}) {
    // With animation off the players stay visible on the first frame but do not run.
    EXPECT_TRUE(player->isVisible());
    EXPECT_FALSE(player->Running());
    EXPECT_EQ(player->Frame(), 0);
  }
}

TEST_F(OptionsWindow, TheStockHintShowsTheWordGameInTheLanguage) {
  ASSERT_TRUE(SetLanguage(kRussian));
  TForm1 window(TableOptions{}, home_.path().toStdString());
  // The hint comes in as English text, and the scene shows it with the word translated into the
  // current language.
  window.SetStockHint("Game: 3 / 25");
  EXPECT_EQ(window.Scene().panelHint, "Игра: 3 / 25");
}

TEST_F(OptionsWindow, DamagedFileStartsWithDefaultsAndNoMessage) {
  QFile file(home_.filePath(QString::fromLatin1(storage::kSettingsFileName.data())));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A file that starts like the settings format but has bytes that cannot be read.
  file.write("<# General>\r\n9\xff\x01garbage\r\n\r\n");
  file.close();
  auto window = Start();
  EXPECT_EQ(Language(), 0);
  // The defaults mean language 0 and the design client size, with no message box waiting.
  EXPECT_EQ(window->Geometry().client, QSize(kDesignWidth, kDesignHeight));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Small and full screen come first on any screen; each larger fixed size follows only when the
// screen holds it, and a 990 x 650 screen holds kAverage1's 990 x 650 client exactly.
TEST(WindowSizeList, OffersTheSizesTheScreenHolds) {
  using W = WindowSize;
  const struct {
    QSize screen;
    std::vector<WindowSize> sizes;
  } cases[] = {
      {{800, 600}, {W::kSmall, W::kFullScreen}},
      {{990, 650}, {W::kSmall, W::kFullScreen, W::kAverage1}},
      {{1300, 860}, {W::kSmall, W::kFullScreen, W::kAverage1, W::kAverage2}},
      {{1920, 1080}, {W::kSmall, W::kFullScreen, W::kAverage1, W::kAverage2, W::kLarge}},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowSizesThatFit(c.screen), c.sizes) << c.screen.width();
  EXPECT_EQ(WindowSizeHint(W::kLarge), "1520 x 1000");
  // Full screen has no size hint, as its size depends on the screen.
  EXPECT_EQ(WindowSizeHint(W::kFullScreen), "");
}

}  // namespace
}  // namespace klondar::table::testing
