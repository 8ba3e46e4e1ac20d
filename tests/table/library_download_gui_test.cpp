// The options window's download buttons against a real klondar-server: a library the club
// offers arrives in the parent folder and gets its mark; one it lacks fails with the failure
// sound and leaves nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "running_server.h"
#include "storage/settings.h"
#include "table/dialogs/options_window.h"
#include "table/shell/library_downloads.h"

namespace klondar::table::testing {
namespace {

using server::testing::RunningServer;

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QPushButton* ButtonFor(QWidget& window, const QString& fileName) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text().endsWith(" " + fileName)) return button;
  }
  return nullptr;
}

TEST(LibraryDownloads, TheDllTabFetchesFromTheClubAndMarksWhatIsAtHand) {
  QTemporaryDir data;
  ASSERT_TRUE(QDir(data.path()).mkpath("downloads"));
  const QByteArray library = QByteArray("qres") + QByteArray(50000, 'x');
  Write(data.filePath("downloads/VelRadio02.rcc"), library);
  RunningServer club(data.path());
  ASSERT_NE(club.Port(), 0) << club.Log().toStdString();

  QTemporaryDir shared;
  const QString game = shared.filePath("game");
  ASSERT_TRUE(QDir().mkpath(game));
  Write(QDir(game).filePath("KlondarClub.txt"), club.Url("").toUtf8() + "\n");
  // A library already in the program folder is at hand too.
  Write(QDir(game).filePath("VelCVoice3.rcc"), "qres");

  storage::Settings settings;
  TFormOptions options(settings, QSize(1920, 1080));
  std::vector<bool> told;
  options.SetLibraryShelf(
      ClubLibraryShelf(game.toStdString(), [&told](bool ok) { told.push_back(ok); }));
  QPushButton* radio = ButtonFor(options, "VelRadio02.rcc");
  QPushButton* graphics = ButtonFor(options, "VelCGraph1.rcc");
  QPushButton* voices = ButtonFor(options, "VelCVoice3.rcc");
  ASSERT_TRUE(radio && graphics && voices);
  EXPECT_TRUE(radio->isEnabled());
  EXPECT_FALSE(radio->property("present").toBool());
  EXPECT_TRUE(voices->property("present").toBool());

  radio->click();
  QFile fetched(shared.filePath("VelRadio02.rcc"));
  ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
  EXPECT_EQ(fetched.readAll(), library);
  EXPECT_TRUE(radio->property("present").toBool());
  EXPECT_FALSE(radio->icon().isNull());

  graphics->click();
  EXPECT_FALSE(QFile::exists(shared.filePath("VelCGraph1.rcc")));
  EXPECT_FALSE(graphics->property("present").toBool());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace klondar::table::testing
