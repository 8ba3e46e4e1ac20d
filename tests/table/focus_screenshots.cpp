// The keyboard's focus in every window: each dialog shown with the focus on its first button
// reached with Tab, and the menu and the table with the focus on a button; for each window
// the controls Tab runs through, one round, written to OUTDIR/focus.txt:
//   focus_screenshots OUTDIR
// Writes OUTDIR/focus-NAME.png. The online windows talk to a club that does not answer, so
// they show their empty state. Runs offscreen.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include "online/chat_news.h"
#include "online/club_service.h"
#include "online/online_session.h"
#include "online/web_exchange.h"
#include "screenshot_driver.h"
#include "table/dialogs/about_window.h"
#include "table/dialogs/account_window.h"
#include "table/dialogs/chat_window.h"
#include "table/dialogs/contact_dialog.h"
#include "table/dialogs/end_game_window.h"
#include "table/dialogs/history_window.h"
#include "table/dialogs/options_window.h"
#include "table/dialogs/passport_window.h"
#include "table/dialogs/review_window.h"
#include "table/dialogs/score_window.h"
#include "table/dialogs/speed_dialog.h"
#include "table/dialogs/suit_dialog.h"
#include "table/dialogs/top_ten_sending_dialog.h"
#include "table/dialogs/top_ten_window.h"
#include "table/dialogs/tournament_window.h"
#include "table/dialogs/wait_dialog.h"
#include "table/dialogs/welcome_dialog.h"
#include "table/dialogs/world_stats_window.h"
#include "table/dialogs/world_top_ten_window.h"
#include "table/look/words.h"

namespace {

using namespace klondar;
using namespace klondar::table;
using namespace klondar::table::testing;

QString Describe(const QWidget* w) {
  const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
  const auto* button = qobject_cast<const QPushButton*>(w);
  return button != nullptr && !button->text().isEmpty() ? name + " \"" + button->text() + "\""
                                                        : name;
}

// One round of Tab from the window's first stop: the controls it reaches, in order.
QStringList TabRound(QWidget& window) {
  QStringList round;
  const QWidget* first = nullptr;
  for (int i = 0; i < 60; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !window.isAncestorOf(focus) || focus == first) break;
    if (first == nullptr) first = focus;
    round << Describe(focus);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  return round;
}

// Shows the window, moves the focus with Tab to its first push button and shoots it.
bool Shoot(QWidget& window, const QString& dir, const QString& name, QTextStream& report) {
  window.show();
  window.activateWindow();
  QTest::qWaitForWindowActive(&window);
  const QStringList round = TabRound(window);
  report << name << ": " << (round.isEmpty() ? "no control takes the focus" : round.join(", "))
         << "\n";
  for (int i = 0; i < round.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || qobject_cast<QPushButton*>(focus) != nullptr) break;
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  QApplication::processEvents();
  const bool ok = SavePicture(window.grab(), QString("%1/focus-%2.png").arg(dir, name));
  window.hide();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: focus_screenshots OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QFile reportFile(dir + "/focus.txt");
  if (!reportFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  QTextStream report(&reportFile);
  QTemporaryDir home;
  const std::filesystem::path folder = home.path().toStdString();
  bool ok = true;
  const auto shoot = [&](QWidget& window, const char* name) {
    ok = Shoot(window, dir, name, report) && ok;
  };

  storage::Settings settings;
  std::array<storage::TopTenEntry, storage::kTopTenPlaces> topTen{};
  topTen[0] = {"Anna", 1234};
  const std::array<QString, 7> figures = {"50", "25", "1234", "-56", "1178", "  0,00", " 12,34"};
  {
    TFormOptions options(settings, QSize(1920, 1080), nullptr);
    shoot(options, "options");
    TFormSpeed speed(3, nullptr);
    shoot(speed, "speed");
    TFormMastKlo suit(kHearts, nullptr);
    shoot(suit, "suit");
    TFormWelcome welcome("Anna", nullptr);
    shoot(welcome, "welcome");
    TFormWelcome duel("Anna", nullptr);
    duel.ForDuel({1, "192.168.1.20", "25666"}, folder);
    shoot(duel, "welcome-duel");
    TFormWait wait(Text(Word::kWaitingForPlayers), nullptr);
    shoot(wait, "wait");
    TFormTopTen top(topTen, false, 2, nullptr);
    shoot(top, "topten");
    TFHistory history(folder, 2, nullptr);
    shoot(history, "history");
    TFormEndGame end(3, 1234, CyclePlayer::kMember, 2, false, false, nullptr);
    shoot(end, "endgame");
    TFormCount score(figures, "Anna", 2, false, false, nullptr, 1);
    shoot(score, "score");
    TFormAbout about("V 5.7f", 2, nullptr);
    shoot(about, "about");
    TFormPassport passport(settings, 2, nullptr);
    shoot(passport, "passport");
    TFormReview review({}, nullptr);
    shoot(review, "review");
  }
  {
    // A club that does not answer.
    online::WebExchange web;
    online::ClubService club("http://127.0.0.1:9", web);
    online::OnlineSession session(folder, [](bool) {});
    TFormAccount account(session, folder, false, 2, nullptr);
    shoot(account, "account");
    TFormContacts contacts(session, nullptr);
    shoot(contacts, "contacts");
    online::ChatNews chatNews(folder, club, "http://127.0.0.1:9/news", [](bool) {});
    TFormChat chat(chatNews, settings, 1.0, 2, nullptr, nullptr);
    shoot(chat, "chat");
    TFormWorldStats stats(club, "Anna", false, 2, nullptr);
    shoot(stats, "worldstats");
    WorldTopTenSources sources;
    sources.localGames = topTen;
    TFormWorldTopTen world(club, sources, 2, nullptr);
    shoot(world, "worldtopten");
    TFormTour lobby(club, online::TVelUser{}, "1.2.3.4", 2, {}, nullptr);
    shoot(lobby, "tournament");
  }

  // The menu with the focus on "Options", and the table with it on its first button.
  std::unique_ptr<TForm1> window = OpenClubWindow(folder, 7);
  if (window) {
    QApplication::setActiveWindow(window.get());
    report << "menu: " << TabRound(*window).join(", ") << "\n";
    while (QApplication::focusWidget() != nullptr &&
           QApplication::focusWidget()->objectName() != "Button10") {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ok = SavePicture(window->grab(), dir + "/focus-menu.png") && ok;
    EnterAsNewPlayer(*window, "Anna");
    WaitFor([&] { return !window->StepRunning() && window->State().phase != 0; });
    // Offscreen, the window is not given back its activation when the dialog closes.
    QApplication::setActiveWindow(window.get());
    report << "table: " << TabRound(*window).join(", ") << "\n";
    QTest::keyClick(window.get(), Qt::Key_Tab);
    ok = SavePicture(window->grab(), dir + "/focus-table.png") && ok;
  } else {
    ok = false;
  }
  report.flush();
  if (!ok) std::fprintf(stderr, "focus_screenshots: a picture could not be written\n");
  return ok ? 0 : 1;
}
