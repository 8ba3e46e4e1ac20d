// Screenshots of the auxiliary windows in designs N = 1 to 3: the score window and the
// end-of-game window for a best, a good (places 3 and 10) and a bad result (also in the
// "Customizable" look, N = 4, with the graphics library; end-best-4-ru.png in Russian), the
// trump dialog on the library's ground (suit-library-LANG.png), the top ten and the history of
// games (no history files) and "About"; and in English and Russian the "Welcome!" dialog plain and
// with the duel's fields (as server, and as client with the address list filled and a refused
// port), and the duel's wait dialog before and after the peer came:
//   aux_window_screenshots OUTDIR
// Writes OUTDIR/score-N.png, end-CLASS-N.png, end-award-2.png (a rated account's award),
// topten-N.png, history-N.png, about-N.png, welcome-LANG.png, welcome-server-LANG.png,
// welcome-client-LANG.png, wait-LANG.png and wait-peer-LANG.png. Runs offscreen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <cstdio>

#include "screenshot_driver.h"
#include "table/dialogs/about_window.h"
#include "table/dialogs/end_game_window.h"
#include "table/dialogs/history_window.h"
#include "table/dialogs/score_window.h"
#include "table/dialogs/suit_dialog.h"
#include "table/dialogs/top_ten_window.h"
#include "table/dialogs/wait_dialog.h"
#include "table/dialogs/welcome_dialog.h"
#include "table/look/graphics_library.h"
#include "table/look/words.h"

namespace {

using namespace klondar::table;
using klondar::table::testing::ButtonOf;

bool Save(QWidget& window, const QString& path) {
  window.show();
  QApplication::processEvents();
  const QPixmap shot = window.grab();
  window.hide();
  return klondar::table::testing::SavePicture(shot, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: aux_window_screenshots OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  SetGraphicsLibraryFolders({QStringLiteral(KLONDAR_LIBRARY_DIR)});
  bool ok = true;
  const std::array<QString, 7> figures = {"50", "25", "1234", "-56", "1178", "  0,00", " 12,34"};
  for (int design = 1; design <= 4; ++design) {
    TFormCount score(figures, "Anna", design, false, false, nullptr, design == 4 ? 3 : 1);
    ok = Save(score, QString("%1/score-%2.png").arg(dir).arg(design)) && ok;
  }
  struct Shot {
    const char* name;
    int place;
  };
  for (const Shot shot : {Shot{"best", 1}, Shot{"good", 3}, Shot{"bad", 0}, Shot{"ten", 10}}) {
    for (int design = 1; design <= 4; ++design) {
      TFormEndGame end(shot.place, 1234, CyclePlayer::kMember, design, false, false, nullptr);
      ok = Save(end, QString("%1/end-%2-%3.png").arg(dir, shot.name).arg(design)) && ok;
    }
  }
  // A rated account's first place with its award.
  for (int design : {2, 4}) {
    TFormEndGame award(1, 1234, CyclePlayer::kRatedAccount, design, false, false, nullptr, 25);
    ok = Save(award, QString("%1/end-award-%2.png").arg(dir).arg(design)) && ok;
  }
  // The trump dialog on the graphics library's ground, in English and Russian.
  {
    TFormMastKlo suit(klondar::kHearts, nullptr);
    ok = Save(suit, dir + "/suit-library-en.png") && ok;
  }
  SetLanguage(1);
  {
    TFormEndGame russian(1, 1234, CyclePlayer::kMember, 4, false, false, nullptr);
    ok = Save(russian, dir + "/end-best-4-ru.png") && ok;
    TFormMastKlo suit(klondar::kHearts, nullptr);
    ok = Save(suit, dir + "/suit-library-ru.png") && ok;
  }
  SetLanguage(0);
  std::array<klondar::storage::TopTenEntry, klondar::storage::kTopTenPlaces> topTen{};
  topTen[0] = {"Anna", 1234};
  topTen[1] = {"Bo", 980};
  QTemporaryDir empty;
  for (int design = 1; design <= 3; ++design) {
    TFormTopTen top(topTen, false, design, nullptr);
    ok = Save(top, QString("%1/topten-%2.png").arg(dir).arg(design)) && ok;
    TFHistory history(empty.path().toStdString(), design, nullptr);
    ok = Save(history, QString("%1/history-%2.png").arg(dir).arg(design)) && ok;
    TFormAbout about("V 5.7f", design, nullptr);
    ok = Save(about, QString("%1/about-%2.png").arg(dir).arg(design)) && ok;
  }
  for (const auto& [language, tag] : {std::pair{0, "en"}, std::pair{1, "ru"}}) {
    SetLanguage(language);
    TFormWelcome plain("Anna", nullptr);
    ok = Save(plain, QString("%1/welcome-%2.png").arg(dir, tag)) && ok;
    TFormWelcome server("Anna", nullptr);
    server.ForDuel({1, "192.168.1.20", "25666"}, empty.path().toStdString());
    ok = Save(server, QString("%1/welcome-server-%2.png").arg(dir, tag)) && ok;
    TFormWelcome client("Anna", nullptr);
    client.ForDuel({2, "192.168.1.20", "25666"}, empty.path().toStdString());
    client.SetOutsideAddressSource([] { return QString("203.0.113.7"); });
    ButtonOf(&client, "AddressesButton")->click();
    client.findChild<QLineEdit*>("PortEdit")->clear();
    client.findChild<QLineEdit*>("PasswordEdit")->setText("abc");
    client.findChild<QLineEdit*>("ConfirmationEdit")->setText("abc");
    ButtonOf(&client, "OkButton")->click();
    ok = Save(client, QString("%1/welcome-client-%2.png").arg(dir, tag)) && ok;
    TFormWait wait(Text(Word::kWaitingForPlayers), nullptr);
    ok = Save(wait, QString("%1/wait-%2.png").arg(dir, tag)) && ok;
    wait.PeerConnected();
    ok = Save(wait, QString("%1/wait-peer-%2.png").arg(dir, tag)) && ok;
  }
  SetLanguage(0);
  if (!ok) std::fprintf(stderr, "aux_window_screenshots: a picture could not be written\n");
  return ok ? 0 : 1;
}
