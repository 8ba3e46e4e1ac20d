// The main window's side of recording a game as an animated GIF: TimerGIF grabs the window
// ten times a second while a game is played at the small window with "Save games as GIFs"
// on; leaving the table or closing the window saves the recording under its banner.
#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "extras/game_gif_recorder.h"
#include "table/dialogs/message_boxes.h"
#include "table/look/fonts.h"
#include "table/look/words.h"
#include "table/shell/main_window.h"

namespace klondar::table {

void TForm1::CreateGifControls() {
  TimerGIF = new QTimer(this);
  TimerGIF->setObjectName("TimerGIF");
  TimerGIF->setInterval(extras::kGifGrabMs);
  connect(TimerGIF, &QTimer::timeout, this, &TForm1::RecordGifFrame);
  gifRecorder_ = std::make_unique<extras::GameGifRecorder>(programFolder_);
}

void TForm1::StartGifRecording() {
  if (!settings_.gifRecording || options_.windowSize != WindowSize::kSmall) return;
  if (!gifRecorder_->Start(settings_.gifDelayMs)) {
    Tell(this, "CantRecordGif", Text(Word::kCreatingGif) + "\r\n" + gifRecorder_->Failure());
    return;
  }
  TimerGIF->start();
}

void TForm1::RecordGifFrame() {
  if (!gifRecorder_->Recording()) return;
  QImage picture;
  if (settings_.gifSource == 2 && screen() != nullptr) {
    const QRect frame = frameGeometry();
    picture =
        screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
  } else {
    picture = grab().toImage();
  }
  gifRecorder_->RecordGifFrame(picture);
}

void TForm1::SaveGameGif() {
  if (!gifRecorder_->Recording()) return;
  RecordGifFrame();
  TimerGIF->stop();
  // The banner while the last frames are encoded.
  QLabel banner(Text(Word::kCreatingGif), this);
  banner.setObjectName("GifBanner");
  banner.setAlignment(Qt::AlignCenter);
  banner.setFont(SerifFont(20, true));
  banner.setStyleSheet(
      "QLabel { color: #d01010; background: #f4ecd0; border: 2px solid #b08a30;"
      " border-radius: 6px; }");
  banner.setGeometry(width() / 2 - 87, height() / 2 - 20, 175, 40);
  banner.show();
  banner.repaint();
  const std::filesystem::path saved = gifRecorder_->SaveGameGif(QDateTime::currentDateTime());
  banner.hide();
  if (saved.empty()) {
    Tell(this, "CantRecordGif", Text(Word::kCreatingGif) + "\r\n" + gifRecorder_->Failure());
  }
  update();
}

}  // namespace klondar::table
