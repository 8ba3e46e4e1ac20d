// The main window's side of the chat and the news: the checks on entering the menu and on
// the ticks of TimerNews, the signs of something unseen on the menu (small beacons beside the
// buttons, or the news panel ImNews from a window scale of 1.6), the popup item "Chat", the
// news page opened in the browser and the chat window opened on request or by itself.
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "online/chat_news.h"
#include "table/dialogs/chat_window.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/gif_player.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"
#include "table/shell/settings_binding.h"

namespace klondar::table {
namespace {

// TimerNews ticks every 10 seconds: the news every third tick on the menu, the chat every
// 90th (about a quarter of an hour), in a game as well.
constexpr int kTickMs = 10'000;
constexpr int kNewsTicks = 3;
constexpr int kChatTicks = 90;
const QSize kSignSize(30, 33);
const QSize kPanelSize(220, 125);
const QPoint kNewsOnPanel(50, 55);
const QPoint kChatOnPanel(140, 55);

// A beacon that answers a left click, or Enter and Space once Tab has reached it.
class SignPlayer : public GifPlayer {
 public:
  SignPlayer(const QString& objectName, QWidget* parent, std::function<void()> click)
      : GifPlayer(objectName, parent), click_(std::move(click)) {
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      click_();
    }
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      click_();
      return;
    }
    GifPlayer::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    GifPlayer::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    PaintFocusRing(p, rect());
  }

 private:
  std::function<void()> click_;
};

// The news panel: the shelf with the newspaper and the speech bubbles the beacons stand by.
QPixmap NewsPanel() {
  QPixmap panel(kPanelSize);
  panel.fill(Qt::transparent);
  QPainter p(&panel);
  p.drawPixmap(0, 71, Picture("GPolkaNw"));
  p.drawPixmap(30, 20, Picture("GNews072"));
  p.drawPixmap(107, 22, Picture("GChat072"));
  return panel;
}

}  // namespace

void TForm1::CreateChatControls() {
  const std::filesystem::path shared = (programFolder_ / "..").lexically_normal();
  chat_ = std::make_unique<online::ChatNews>(
      shared, online_->Club(), online_->Club().Url(online::Endpoint::kNews), [](bool busy) {
        if (busy) {
          QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
          QApplication::restoreOverrideCursor();
        }
      });
  ImNews = new QLabel(this);
  ImNews->setObjectName("ImNews");
  ImNews->setFixedSize(kPanelSize);
  ImNews->setPixmap(NewsPanel());
  ImNews->hide();
  RxGIFAnNews = new SignPlayer("RxGIFAnNews", this, [this] { OpenNews(); });
  RxGIFAnChat = new SignPlayer("RxGIFAnChat", this, [this] { OpenChat(); });
  for (GifPlayer* sign : {RxGIFAnNews, RxGIFAnChat}) {
    sign->setFixedSize(kSignSize);
    sign->setCursor(Qt::PointingHandCursor);
    sign->hide();
  }
  RxGIFAnNews->SetAnimation("GSirenaB");
  RxGIFAnChat->SetAnimation("GSirenaR");
  TimerNews = new QTimer(this);
  TimerNews->setObjectName("TimerNews");
  TimerNews->setInterval(kTickMs);
  connect(TimerNews, &QTimer::timeout, this, &TForm1::OnTimerNews);
  // Once the splash is gone.
  chatItem_ = PopupMenu1->addAction(QString(), this, &TForm1::OpenChat);
  chatItem_->setObjectName("Chat");
  chatItem_->setEnabled(false);
}

void TForm1::NameChatControls() {
  chatItem_->setText(Text(Word::kChat));
  RxGIFAnNews->setToolTip(Text(Word::kVelNews));
  RxGIFAnChat->setToolTip(Text(Word::kVelChat));
  RxGIFAnNews->setAccessibleName(Text(Word::kVelNews));
  RxGIFAnChat->setAccessibleName(Text(Word::kVelChat));
}

void TForm1::StartChatChecks() {
  chatItem_->setEnabled(true);
  newsTicks_ = 0;
  TimerNews->start();
}

void TForm1::CheckChatAndNews() {
  // A check lets events run while it waits: one that shows the menu again starts no second.
  if (chatChecking_) return;
  chatChecking_ = true;
  chat_->newsPending = chat_->CheckNews();
  const bool known = chat_->chatPending;
  // A chat the club switched off raises no sign: it could not be opened.
  chat_->chatPending = online_->Club().ChatAvailable() && chat_->CheckChat();
  chatChecking_ = false;
  ShowSigns();
  if (chat_->chatPending && !known) PlayWaveResource("WToMenK", false);
}

void TForm1::OnTimerNews() {
  // A check waits for its reply with the events running: not inside an engine step, nor
  // inside another check.
  if (door_.StepRunning() || chatChecking_) return;
  const QScopedValueRollback checking(chatChecking_, true);
  ++newsTicks_;
  if (screen_ == Screen::kMenu && !chat_->newsPending && newsTicks_ % kNewsTicks == 0) {
    chat_->newsPending = chat_->CheckNews();
    if (chat_->newsPending) ShowSigns();
  }
  // The open chat window shows the messages itself and keeps the chat file.
  if (chat_->chatPending || chatOpen_ || !online_->Club().ChatAvailable() ||
      newsTicks_ % kChatTicks != 0 || !chat_->CheckChat()) {
    return;
  }
  chat_->chatPending = true;
  ShowSigns();
  PlayWaveResource("WToMenK", false);
  if (chat_->chatAutoOpen && screen_ == Screen::kTable && state_.tableActive != 0 && !chatOpen_ &&
      !door_.StepRunning()) {
    OpenChat();
  }
}

void TForm1::ShowSigns() {
  const bool menu = screen_ == Screen::kMenu;
  const bool panel = menu && geometry_.s >= kNewsPanelScale;
  if (panel) {
    // Mirroring the radio's panel beside the right side picture, below the right column of
    // buttons (the online tournament's takes the row after "About").
    const int row = menuLayout_.about.top() - menuLayout_.help.top();
    ImNews->move(menuLayout_.scrolls[1].left() - 20 - kPanelSize.width(),
                 std::max(static_cast<int>(std::lround(300 * geometry_.sy)),
                          menuLayout_.about.bottom() + row + 8));
    ImNews->show();
    RxGIFAnNews->move(ImNews->pos() + kNewsOnPanel);
    RxGIFAnChat->move(ImNews->pos() + kChatOnPanel);
  } else {
    ImNews->hide();
    // Right of the middle column, clear of the right one: the news by the account's button,
    // the chat by "New Player".
    const int x = menuLayout_.newPlayer.right() + 10;
    const int half = kSignSize.height() / 2;
    RxGIFAnNews->move(x, menuLayout_.account.center().y() - half);
    RxGIFAnChat->move(x, menuLayout_.newPlayer.center().y() - half);
  }
  const std::pair<GifPlayer*, bool> signs[] = {{RxGIFAnNews, chat_->newsPending},
                                               {RxGIFAnChat, chat_->chatPending}};
  for (const auto& [sign, pending] : signs) {
    // On the panel both stand, moving only while something is unseen; beside the buttons a
    // sign shows only then.
    sign->setVisible(menu && (panel || pending));
    sign->raise();
    if (!pending) {
      sign->StandOn(0);
    } else if (!sign->Running()) {
      sign->Play();
    }
  }
}

void TForm1::OpenNews() {
  chat_->NewsOpened();
  PlayWaveResource("WOpenFo", false);
  QDesktopServices::openUrl(
      QUrl(QString::fromStdString(online_->Club().Url(online::Endpoint::kNews))));
  ShowSigns();
}

void TForm1::OpenChat() {
  PlayWaveResource("WOpenFo", false);
  if (!online_->Club().ChatAvailable()) {
    Tell(this, "ChatUnavailable", Text(Word::kChatUnavailable), QMessageBox::Information);
    return;
  }
  // Every message known from the last check counts as seen from now on.
  chat_->WriteChatFile();
  chat_->chatPending = false;
  ShowSigns();
  chatOpen_ = true;
  TFormChat window(
      *chat_, settings_, geometry_.s, AuxiliaryDesign(settings_),
      [this](const QString& sound) { PlayWaveResource(sound.toStdString(), false); }, this);
  window.exec();
  chatOpen_ = false;
  chat_->chatPending = false;
  ShowSigns();
}

}  // namespace klondar::table
