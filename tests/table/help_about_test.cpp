// "Help" and "About" from the menu screen: the popup menu holds every item in its order and
// opens on the menu too; "Help" writes the shipped page of the language and hands it to the
// system's browser; "About" names the version and where the pictures and sounds come from.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>

#include "gui_driver.h"
#include "table/look/words.h"

namespace klondar::table::testing {
namespace {

// Stands in for the system's browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Registers this object as the handler for "file" URLs, so a local page that QDesktopServices
  // opens lands in Open instead of starting a browser; the registration is process-wide, so the
  // destructor must remove it before the object goes.
  UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
  // Each URL handed over, in arrival order; the Help test counts them and reads the files they
  // point to.
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

// Every test gets a fresh temporary home and a window with sounds off, seed 3, shown and moved on
// to the menu screen.
class HelpAndAbout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    TableOptions options;
    options.sounds = false;
    window_ = std::make_unique<TForm1>(options, home_.path().toStdString(), 3);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_EQ(window_->CurrentScreen(), Screen::kMenu);
  }
  // Puts the language back to 0, so the switch to 1 in the Help test does not carry into later
  // tests.
  void TearDown() override { SetLanguage(0); }

  QTemporaryDir home_;
  std::unique_ptr<TForm1> window_;
};

TEST_F(HelpAndAbout, ThePopupMenuHoldsItsItemsInOrderAndOpensOnTheMenuScreen) {
  auto* menu = window_->findChild<QMenu*>("PopupMenu1");
  QStringList items;
  for (QAction* action : menu->actions()) {
    // A separator is written as "-" and a disabled item gets a trailing "*", so the three items
    // starred in the expected line are the ones disabled at the menu.
    items << (action->isSeparator() ? "-"
                                    : action->objectName() + (action->isEnabled() ? "" : "*"));
  }
  EXPECT_EQ(items.join(" "),
            "GeneralScore* ExitToMenu* ChangeName* Hint Review Speed WorldStats WorldTopTen - Help "
            "About - Radio Chat");
  QTest::mouseClick(window_.get(), Qt::RightButton, {}, QPoint(380, 460));
  EXPECT_TRUE(WaitFor([&] { return menu->isVisible(); }, 2000));
  menu->hide();
}

TEST_F(HelpAndAbout, HelpHandsTheLanguagesPageToTheBrowser) {
  UrlCatcher browser;
  ChoosePopupItem(*window_, QPoint(380, 460), "Help");
  ASSERT_EQ(browser.opened.size(), 1);
  QFile english(browser.opened[0].toLocalFile());
  ASSERT_TRUE(english.open(QIODevice::ReadOnly));
  EXPECT_TRUE(english.readAll().contains("Nine tricks of two cards"));

  // With language 1 set, the BHelp button on the menu must write the other page, and its URL is
  // appended as the second entry.
  SetLanguage(1);
  Click(ButtonOf(window_.get(), "BHelp"));
  ASSERT_EQ(browser.opened.size(), 2);
  QFile russian(browser.opened[1].toLocalFile());
  ASSERT_TRUE(russian.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(russian.readAll()).contains("Девять взяток по две карты"));
}

TEST_F(HelpAndAbout, AboutNamesTheVersionAndTheSources) {
  QString title;
  QString sources;
  ModalAnswerer about("TFormAbout", [&](QWidget* dialog) {
    title = dialog->findChild<QLabel*>("TitleLabel")->text();
    sources = dialog->findChild<QLabel*>("SourcesLabel")->text();
    Click(ButtonOf(dialog, "Button1"));
  });
  // The click returns only after the answerer has closed the dialog, because the modal loop keeps
  // running the answerer's timer; so the count can be checked right away.
  Click(ButtonOf(window_.get(), "BAbout"));
  ASSERT_EQ(about.Answered(), 1);
  EXPECT_TRUE(title.contains("V 5.7f"));
  EXPECT_TRUE(sources.contains("GNU General Public License"));
  EXPECT_TRUE(sources.contains("kdegames-card-data-kf5"));
  EXPECT_TRUE(sources.contains("espeak-ng"));
  EXPECT_TRUE(sources.contains("FluidR3 GM sound font"));
}

}  // namespace
}  // namespace klondar::table::testing

#include "help_about_test.moc"
