// "Vel Games Chat": the club chat's ten newest messages in ten bands, a line to write one
// under the passport, the two chat options, the passport, and a refresh picture that comes
// back every 15 seconds. What it shows and sends goes through ChatNews.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "online/chat_news.h"
#include "storage/settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace klondar::table {

class TVelCardsButton;

// A band of the message area: where an entry of the store's reply is drawn.
struct ChatBand {
  int band = 0;  // 1..10 from the top
  online::TVelRecord message;
  bool unseen = false;
};

// The bands of the reply's entries: entry i (1 the newest) in band i, or 11 - i with the
// newest at the bottom; entries whose nick is "#" are left out; unseen above lastSeen.
std::vector<ChatBand> ChatBands(const std::vector<online::TVelRecord>& messages, bool lastAtBottom,
                                std::int32_t lastSeen);

class TFormChat : public QDialog {
  Q_OBJECT

 public:
  // scale: the window's size factor (1 at the smallest window). sound plays a named sound.
  TFormChat(online::ChatNews& chat, storage::Settings& settings, double scale, int design,
            std::function<void(const QString&)> sound, QWidget* parent);

  // Reads the messages again and shows them.
  void DrawChat();
  // Enter in the field or the send button.
  void SendChatMessage();

  // What the message area shows: nothing read yet or "No Connect" when the read failed.
  const std::optional<std::vector<ChatBand>>& Bands() const { return bands_; }
  bool ReadFailed() const { return readFailed_; }

  // The 15-second tick.
  void OnTimerChat();

  // Escape and "Close" end here: every message read counts as seen.
  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnableField();
  void EditPassport();
  void LastAtBottomChanged(bool on);
  void AutoOpenChanged(bool on);
  void PaintMessages(QPainter& p);

  online::ChatNews& chat_;
  storage::Settings& settings_;
  double scale_;
  int design_;
  std::function<void(const QString&)> sound_;
  std::optional<std::vector<ChatBand>> bands_;
  bool readFailed_ = false;

  QLineEdit* EditMessage = nullptr;
  TVelCardsButton* ButtonSend = nullptr;
  QCheckBox* CheckBottom = nullptr;
  QCheckBox* CheckAutoOpen = nullptr;
  TVelCardsButton* ButtonPassport = nullptr;
  TVelCardsButton* ButtonClose = nullptr;
  QLabel* ImRefresh = nullptr;
  QTimer* TimerChat = nullptr;
};

}  // namespace klondar::table
