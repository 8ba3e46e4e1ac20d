// Screenshots of the account dialog with real data from a klondar-server this program starts:
// every page, and the contact dialog, in English and Russian. Anna has played a few rated
// games and has a photo and contacts; Boris leads the rating and is the President.
//   account_screenshots OUTDIR
// Writes OUTDIR/account-PAGE-LANG.png for PAGE account, results, top, about and president,
// and OUTDIR/contacts-LANG.png. Runs offscreen.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>

#include "online/online_session.h"
#include "online/rated_game.h"
#include "running_server.h"
#include "screenshot_driver.h"
#include "table/dialogs/account_window.h"
#include "table/dialogs/contact_dialog.h"
#include "table/look/words.h"

namespace {

using namespace klondar;
using namespace klondar::table;

// Paints a plain 200×250 figure on a sky gradient and returns it as JPEG bytes at quality 90; the
// QBuffer writes straight into the returned array, and the bytes are uploaded as the members'
// photos.
QByteArray Portrait() {
  QImage image(200, 250, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 250);
  sky.setColorAt(0, QColor(120, 170, 220));
  sky.setColorAt(1, QColor(230, 240, 250));
  p.fillRect(image.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 60, 40));
  p.drawEllipse(QPointF(100, 95), 52, 60);
  p.setBrush(QColor(240, 200, 170));
  p.drawEllipse(QPointF(100, 105), 40, 48);
  p.setBrush(QColor(40, 90, 60));
  p.drawRoundedRect(QRectF(30, 175, 140, 90), 50, 40);
  p.end();
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  return jpeg;
}

online::TVelUser Member(const char* nick, const char* city, const char* country, const char* place,
                        char sex) {
  online::TVelUser user;
  user.Nick = nick;
  user.Pw = "secret1";
  user.City = city;
  user.Country1 = country;
  user.Country2 = place;
  user.Sex = sex;
  user.EMail = std::string(nick) + "@club.ru";
  user.DateR = "01.12.2026";
  user.R01 = user.R02 = user.R03 = "xxx";
  return user;
}

// Plays one rated game through the service; the record is read again after the start because
// starting changed it, and the first failed read or save returns false.
bool PlayRated(online::ClubService& club, const online::TVelUser& user, int difference) {
  const std::optional<online::TVelGame> before = club.ReadGameStats(user);
  if (!before || !club.SaveGameStats(user, online::StartRatedGame(*before))) return false;
  const std::optional<online::TVelGame> after = club.ReadGameStats(user);
  return after && club.SaveGameStats(user, online::EndRatedGame(*after, difference).game);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: account_screenshots OUTDIR\n");
    // A usage error ends with 2; any failure to set up or to write a picture ends with 1.
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QTemporaryDir data, home;
  // Declared after data, so the server stops before its folder is removed.
  server::testing::RunningServer server(data.path());
  if (server.Port() == 0) {
    std::fprintf(stderr, "no server: %s\n", qPrintable(server.Log()));
    return 1;
  }
  const std::filesystem::path game = std::filesystem::path(home.path().toStdString()) / "game";
  std::filesystem::create_directories(game);
  // Written before any session is built, so every session reads this server's address.
  std::ofstream(game / online::kClubAddressFileName)
      << "http://127.0.0.1:" << server.Port() << "\n";

  // The club: Boris leads, Anna follows, a few more members.
  online::OnlineSession setup(game, {});
  online::ClubService& club = setup.Club();
  const online::TVelUser boris = Member("Boris", "Omsk", "Russia", "1-001", 'M');
  const online::TVelUser anna = Member("Anna", "Tomsk", "Russia", "1-001", 'W');
  // Every later step is chained with &&, so after the first failure the remaining calls are
  // skipped and the error is reported once.
  bool ok = club.CreateAccount(boris) == online::CreateResult::kCreated &&
            club.CreateAccount(anna) == online::CreateResult::kCreated;
  // Boris's three differences add up to 515 and Anna's to 155, which is what puts Boris at the
  // top.
  for (const auto& [user, games] :
       {std::pair{boris, std::vector{180, 95, 240}}, std::pair{anna, std::vector{120, -40, 75}}}) {
    for (const int d : games) ok = ok && PlayRated(club, user, d);
  }
  online::TVelUser bob = Member("Bob", "Leeds", "United_Kingdom", "1-048", 'M');
  ok = ok && club.CreateAccount(bob) == online::CreateResult::kCreated && PlayRated(club, bob, 30);
  setup.user = boris;
  ok = ok && club.SaveInfo([&] {
    // A copy of the member with its 14 info fields filled in, built inside a lambda called on the
    // spot.
    online::TVelUser b = boris;
    b.Info = {"Boris",
              "Petrov",
              "Cards since 1990",
              "",
              "boris@club.ru",
              "",
              "",
              "",
              "",
              "@boris",
              "",
              "",
              "",
              ""};
    return b;
  }());
  ok = ok && club.UploadPhoto(boris, Portrait());
  online::TVelUser annaInfo = anna;
  annaInfo.Info = {
      "Anna", "", "I like the trump seven", "", "", "anna.example.org", "", "", "", "@anna", "", "",
      "",     ""};
  ok = ok && club.SaveInfo(annaInfo) && club.UploadPhoto(anna, Portrait());
  if (!ok) {
    std::fprintf(stderr, "could not fill the club: %s\n", qPrintable(server.Log()));
    return 1;
  }

  // The names follow the tab order, so pages[i] names the picture of tab index i.
  const char* pages[] = {"account", "results", "top", "about", "president"};
  for (const int language : {0, 1}) {
    // The language is set before the session and dialogs are built, so they are made with the
    // words of that language.
    SetLanguage(language);
    const QString suffix = language == 0 ? "en" : "ru";
    // A fresh session per language, signed in as Anna with her shared password.
    online::OnlineSession session(game, {});
    if (!session.SignIn("Anna", "secret1", false)) return 1;
    TFormAccount dialog(session, home.path().toStdString(), true, 2, nullptr);
    auto* tabs = dialog.findChild<QTabWidget*>("PageControl1");
    dialog.show();
    for (int page = 0; page < 5; ++page) {
      tabs->setCurrentIndex(page);
      // Lets the switched tab lay itself out and paint before the dialog is grabbed.
      QApplication::processEvents();
      const QString path = out + "/account-" + pages[page] + "-" + suffix + ".png";
      if (!klondar::table::testing::SavePicture(dialog.grab(), path)) return 1;
    }
    dialog.hide();
    TFormContacts contacts(session, nullptr);
    contacts.show();
    QApplication::processEvents();
    if (!klondar::table::testing::SavePicture(contacts.grab(),
                                              out + "/contacts-" + suffix + ".png")) {
      return 1;
    }
  }
  return 0;
}
