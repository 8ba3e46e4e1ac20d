/*
 * Builds the chat dialog at a size factor, reads the chat store through ChatNews into bands and
 * paints them. The constructor lays the widgets out in design pixels scaled by scale_, starts the
 * 15-second timer, then calls EnableField and DrawChat. DrawChat sets readFailed_ and bands_ and
 * asks for a repaint, and PaintMessages draws in design pixels under the painter's scale. A sent
 * message disables the line, the send button and the refresh picture until the next tick, and done
 * tells ChatNews the window closed.
 */
#include "table/dialogs/chat_window.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "online/account_fields.h"
#include "online/chat_text.h"
#include "online/countries.h"
#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/passport_window.h"
#include "table/look/cursors.h"
#include "table/look/font_families.h"
#include "table/look/fonts.h"
#include "table/look/pictures.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

// The design, at the smallest window: the message area of ten 50-pixel bands, the line and
// the buttons under it.
constexpr int kWidth = 720;
constexpr int kHeight = 604;
// Ten 50-pixel bands make the 500-pixel height of the area; its 10-pixel offset is applied by the
// painter's translation, so band drawing starts at 0.
constexpr QRect kArea{10, 10, 700, 500};
constexpr int kBands = 10;
constexpr int kBandHeight = 50;
// Each tick brings back the refresh picture and, if the passport passes, the message line.
constexpr int kRefreshMs = 15'000;
// The window grows with the main window, as far as a large window leaves room for it.
constexpr double kLargestScale = 1.6;

// Red for the message number and "No Connect", maroon for the heading line, navy for the message
// line.
const QColor kRed(220, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);

// Messages mix alphabets: one face that holds Latin and Cyrillic, and the CJK scripts after it.
QFont MessageFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(FamiliesFor("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QString Shown(const std::string& wire) {
  return QString::fromStdString(online::ShownChatText(wire));
}

// The flag of a region code ("1-001") or of a country's wire code; a plain one for a
// country without a flag of its own.
QPixmap FlagOf(const std::string& region) {
  // The string counts as a wire code itself unless it reads as a country place, in which case that
  // continent's country at the place's index gives the wire code.
  std::string wire = region;
  if (const auto place = online::ReadCountryPlace(region)) {
    wire =
        online::ContinentCountries(place->continent)[static_cast<std::size_t>(place->index)].wire;
  }
  const QPixmap flag = Picture(QString("GFlag_") + QString::fromStdString(wire));
  // A wire code with no "GFlag_" picture gets the unknown flag.
  return flag.isNull() ? Picture("GFlag_Unknown") : flag;
}

// The text in the font, made smaller down to 10 pixels and then cut short, to fit width.
void DrawFitted(QPainter& p, QFont font, int x, int baseline, int width, const QString& text) {
  // Shrinks one pixel at a time and stops at 10 even if still too wide, leaving the rest to
  // elision; a 14-pixel heading 600 wide in a 535 width shrinks until it fits or reaches 10.
  while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(text) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  p.setFont(font);
  p.drawText(x, baseline, QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
}

}  // namespace

// Only the first ten entries are placed, before "#" entries are dropped, so a dropped entry leaves
// its band empty instead of moving later ones up. With lastAtBottom, entry 1 goes to band 10 and
// entry 3 to band 8. An entry is unseen only when its Score is strictly above lastSeen.
std::vector<ChatBand> ChatBands(const std::vector<online::TVelRecord>& messages, bool lastAtBottom,
                                std::int32_t lastSeen) {
  std::vector<ChatBand> bands;
  const int count = std::min<int>(static_cast<int>(messages.size()), kBands);
  for (int i = 1; i <= count; ++i) {
    const online::TVelRecord& message = messages[static_cast<std::size_t>(i - 1)];
    if (message.Nick == "#") continue;
    bands.push_back({lastAtBottom ? kBands + 1 - i : i, message, message.Score > lastSeen});
  }
  return bands;
}

TFormChat::TFormChat(online::ChatNews& chat, storage::Settings& settings, double scale, int design,
                     std::function<void(const QString&)> sound, QWidget* parent)
    : QDialog(parent),
      chat_(chat),
      settings_(settings),
      scale_(std::clamp(scale, 1.0, kLargestScale)),
      design_(ShownDesign(design)),
      sound_(std::move(sound)) {
  setObjectName("TFormChat");
  setWindowTitle(Text(Word::kVelGamesChat));
  setModal(true);
  setCursor(ProgramCursor(CursorKind::kArrow));
  // Rounds to the nearest pixel: at 1.25 a 15-pixel font becomes 19 (18.75 rounded).
  const auto scaled = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
  const auto rect = [&scaled](int x, int y, int w, int h) {
    return QRect(scaled(x), scaled(y), scaled(w), scaled(h));
  };
  // At the largest factor the window is 1152 x 966 (604 * 1.6 = 966.4, rounded).
  setFixedSize(scaled(kWidth), scaled(kHeight));

  EditMessage = new QLineEdit(this);
  EditMessage->setObjectName("EditMessage");
  EditMessage->setMaxLength(online::kChatMessageLength);
  EditMessage->setFont(SerifFont(scaled(15), false));
  EditMessage->setGeometry(rect(10, 520, 560, 30));
  connect(EditMessage, &QLineEdit::returnPressed, this, &TFormChat::SendChatMessage);

  const auto button = [&](const char* name, Word word, const QRect& place, SkinColour colour) {
    auto* b = new TVelCardsButton(this);
    b->setObjectName(name);
    b->setText(Text(word));
    b->SetColorSB(colour);
    b->SetFontPixels(scaled(16));
    // No button becomes the dialog's default, so Enter in the line is handled only by
    // returnPressed.
    b->setAutoDefault(false);
    b->setGeometry(place);
    return b;
  };
  ButtonSend = button("ButtonSend", Word::kSend, rect(580, 520, 130, 32), SkinColour::DGreen);
  connect(ButtonSend, &QPushButton::clicked, this, &TFormChat::SendChatMessage);
  ButtonPassport =
      button("ButtonPassport", Word::kPassport, rect(440, 562, 130, 32), SkinColour::DBlue);
  connect(ButtonPassport, &QPushButton::clicked, this, &TFormChat::EditPassport);
  ButtonClose = button("ButtonClose", Word::kClose, rect(580, 562, 130, 32), SkinColour::DRed);
  connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);

  const auto check = [&](const char* name, Word word, int y, bool on) {
    auto* box = new QCheckBox(Text(word), this);
    box->setObjectName(name);
    box->setFont(SerifFont(scaled(14), false));
    QPalette colours = box->palette();
    colours.setColor(QPalette::WindowText, QColor(16, 32, 96));
    box->setPalette(colours);
    box->setChecked(on);
    box->setGeometry(rect(10, y, 370, 20));
    return box;
  };
  CheckBottom = check("CheckBottom", Word::kLastMessageAtBottom, 558, chat_.chatLastAtBottom);
  CheckAutoOpen = check("CheckAutoOpen", Word::kOpenOnNewMessage, 580, chat_.chatAutoOpen);
  // Connected after setChecked, so setting the stored states does not write the chat file.
  connect(CheckBottom, &QCheckBox::toggled, this, &TFormChat::LastAtBottomChanged);
  connect(CheckAutoOpen, &QCheckBox::toggled, this, &TFormChat::AutoOpenChanged);

  ImRefresh = new QLabel(this);
  ImRefresh->setObjectName("ImRefresh");
  ImRefresh->setGeometry(rect(392, 562, 32, 32));
  // The idle picture; eventFilter swaps it with "AdvButG" while hovered or pressed.
  ImRefresh->setPixmap(PictureScaled("AdvButR", ImRefresh->size()));
  ImRefresh->setToolTip(Text(Word::kRefresh));
  ImRefresh->setCursor(ProgramCursor(CursorKind::kHand));
  ImRefresh->setMouseTracking(true);
  // A label has no click signal, so hover and clicks come through eventFilter.
  ImRefresh->installEventFilter(this);

  TimerChat = new QTimer(this);
  TimerChat->setObjectName("TimerChat");
  TimerChat->setInterval(kRefreshMs);
  connect(TimerChat, &QTimer::timeout, this, &TFormChat::OnTimerChat);
  TimerChat->start();

  // EnableField runs before the first read so the line is usable only when the passport passes.
  EnableField();
  DrawChat();
}

void TFormChat::EnableField() {
  // Any check result other than kInvalid for nick and city lets the player write.
  const bool passes =
      online::CheckPassportField(online::FieldKind::kNick, settings_.passportNick) !=
          online::FieldCheck::kInvalid &&
      online::CheckPassportField(online::FieldKind::kCity, settings_.city) !=
          online::FieldCheck::kInvalid;
  EditMessage->setEnabled(passes);
  ButtonSend->setEnabled(passes);
}

void TFormChat::DrawChat() {
  const std::optional<std::vector<online::TVelRecord>> messages = chat_.ReadMessages();
  // A failed read also drops the old bands, so the area shows "No Connect" alone rather than stale
  // messages.
  readFailed_ = !messages;
  if (messages) {
    bands_ = ChatBands(*messages, chat_.chatLastAtBottom, chat_.lastChatSeen);
  } else {
    bands_.reset();
  }
  update();
}

void TFormChat::SendChatMessage() {
  const QString typed = EditMessage->text();
  // Blank or space-only text is not sent, nor is anything while the line is disabled, which guards
  // calls that do not come from the line itself.
  if (typed.trimmed().isEmpty() || !EditMessage->isEnabled()) return;
  const QLocale locale;
  // The stamp is built from the locale's short time and date and the window caption.
  const std::string stamp =
      online::ChatStamp(locale.toString(QTime::currentTime(), QLocale::ShortFormat).toStdString(),
                        locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(),
                        Text(Word::kWindowCaption).toStdString());
  const online::ChatSender sender{settings_.passportNick, settings_.city, settings_.region,
                                  settings_.sex};
  // On failure the typed text stays in the line so it can be sent again.
  if (!chat_.SendChatMessage(online::ChatWireText(typed.toStdString()), sender, stamp)) {
    Tell(this, "UnableToSend", Text(Word::kUnableToSendMessage));
    return;
  }
  // One message at a time: the line comes back with the refresh picture.
  EditMessage->clear();
  EditMessage->setEnabled(false);
  ButtonSend->setEnabled(false);
  ImRefresh->hide();
  // The store is read again at once after a successful send.
  DrawChat();
}

void TFormChat::OnTimerChat() {
  // Reset to the idle picture, which may have been left green when it was hidden during a press.
  ImRefresh->setPixmap(PictureScaled("AdvButR", ImRefresh->size()));
  ImRefresh->show();
  EnableField();
  // Undoes the disabling in LastAtBottomChanged.
  CheckBottom->setEnabled(true);
}

void TFormChat::EditPassport() {
  if (sound_) sound_("WOpenFo");
  // Modal; after it closes the line is checked again, since nick or city may have changed.
  TFormPassport passport(settings_, design_, this);
  passport.exec();
  EnableField();
}

void TFormChat::LastAtBottomChanged(bool on) {
  chat_.chatLastAtBottom = on;
  // The option is written to the chat file before the redraw uses the new order.
  chat_.WriteChatFile();
  DrawChat();
  // Turned at most once a tick: each turn reads the store again.
  CheckBottom->setEnabled(false);
}

void TFormChat::AutoOpenChanged(bool on) {
  chat_.chatAutoOpen = on;
  // Only saved: this option does not change what the window shows.
  chat_.WriteChatFile();
}

void TFormChat::done(int result) {
  // ChatNews is told first, then the dialog closes.
  chat_.ChatClosed();
  QDialog::done(result);
}

bool TFormChat::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ImRefresh) {
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::MouseButtonPress:
        // Hover and press both show the active picture; leaving restores the idle one.
        ImRefresh->setPixmap(PictureScaled("AdvButG", ImRefresh->size()));
        break;
      case QEvent::Leave:
        ImRefresh->setPixmap(PictureScaled("AdvButR", ImRefresh->size()));
        break;
      case QEvent::MouseButtonRelease:
        // A release counts only inside the label, so dragging off before release cancels the
        // refresh.
        if (ImRefresh->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
          ImRefresh->hide();
          DrawChat();
        }
        break;
      default:
        break;
    }
  }
  // Events are always passed on; the filter never consumes one.
  return QDialog::eventFilter(watched, event);
}

void TFormChat::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The ground is filled in device pixels before the scale, so it covers the whole window.
  p.fillRect(rect(), ButtonFace());
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Scale before translate, so the 10-pixel offset is scaled too: at 1.5, band 2's top (y 50)
  // lands at device y 1.5 * (10 + 50) = 90.
  p.scale(scale_, scale_);
  p.translate(kArea.topLeft());
  PaintMessages(p);
}

void TFormChat::PaintMessages(QPainter& p) {
  // Two lines a band, each over its own gradient towards white.
  for (int band = 1; band <= kBands; ++band) {
    const int y = kBandHeight * (band - 1);
    QLinearGradient upper(0, 0, kArea.width(), 0);
    upper.setColorAt(0, QColor(205, 220, 245));
    upper.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, y, kArea.width(), 25), upper);
    QLinearGradient lower(0, 0, kArea.width(), 0);
    lower.setColorAt(0, QColor(250, 238, 200));
    lower.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, y + 25, kArea.width(), 25), lower);
    p.setPen(QColor(180, 180, 190));
    // The separator is the band's last pixel row: y 49 for band 1, 499 for band 10.
    p.drawLine(0, y + kBandHeight - 1, kArea.width(), y + kBandHeight - 1);
  }
  p.setPen(QColor(120, 120, 130));
  p.setBrush(Qt::NoBrush);
  // One pixel less each way so the frame's right and bottom edges stay inside the 700 x 500 area.
  p.drawRect(QRect(0, 0, kArea.width() - 1, kArea.height() - 1));
  const QFont bold = MessageFont(13, true);
  const QFont plain = MessageFont(14, false);
  // On a failed read the empty bands get only the notice over the first band.
  if (readFailed_) {
    p.setFont(MessageFont(16, true));
    p.setPen(kRed);
    p.drawText(QRect(0, 4, kArea.width(), 20), Qt::AlignHCenter | Qt::AlignTop,
               Text(Word::kNoConnect));
    return;
  }
  // Nothing read yet: the empty bands alone.
  if (!bands_) return;
  const QPixmap newSign = Picture("GNew");
  for (const ChatBand& band : *bands_) {
    // Band 10 starts at y 450, whichever entry it holds.
    const int y = kBandHeight * (band.band - 1);
    const online::TVelRecord& m = band.message;
    p.setPen(kRed);
    p.setFont(bold);
    p.drawText(5, y + 18, QString::number(m.Score) + ".");
    p.drawPixmap(60, y + 6, FlagOf(m.Country));
    // R07 equal to "M" picks "FaceMan16"; any other value picks "FaceWoman16".
    p.drawPixmap(80, y + 4, Picture(m.R07 == "M" ? "FaceMan16" : "FaceWoman16"));
    p.setPen(kMaroon);
    const QString heading = QString::fromStdString(m.City) + " : " + Shown(m.R09) + " " +
                            QString::fromStdString(m.R08) + " : " + QString::fromStdString(m.Nick);
    // Both text lines stop at x 640, leaving 640..700 for the new sign.
    DrawFitted(p, bold, 105, y + 18, 640 - 105, heading);
    p.setPen(kNavy);
    DrawFitted(p, plain, 5, y + 43, 640 - 5, Shown(m.R10));
    // An unseen message gets the "GNew" sign beside both of its lines.
    if (band.unseen) {
      p.drawPixmap(650, y + 4, newSign);
      p.drawPixmap(650, y + 29, newSign);
    }
  }
}

}  // namespace klondar::table
