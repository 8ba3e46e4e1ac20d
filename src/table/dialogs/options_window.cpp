/*
 * Builds and runs the modal options dialog, whose nine tabs edit the storage::Settings held in
 * settings_. Most controls write straight into those settings as the user changes them, and
 * several also emit PresentationChanged, LanguageChanged or WindowSizeChanged so the rest of the
 * table can react. The showing_ flag separates the two directions of flow. While ShowSettings,
 * ApplyLanguage or ShowFontRole push values or captions into the controls, the flag is true and
 * the change handlers skip their writes, so filling a control never feeds back into the settings.
 * The constructor builds every tab before ApplyLanguage sets the captions, and showEvent calls
 * ShowSettings each time the dialog appears. Download buttons stay disabled until SetLibraryShelf
 * supplies the download and presence callbacks.
 */
#include "table/dialogs/options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "table/dialogs/aux_window_look.h"
#include "table/dialogs/language_list.h"
#include "table/dialogs/message_boxes.h"
#include "table/dialogs/passport_window.h"
#include "table/dialogs/speed_dialog.h"
#include "table/look/card_setup.h"
#include "table/look/deck_styles.h"
#include "table/look/font_families.h"
#include "table/look/font_roles.h"
#include "table/look/game_style.h"
#include "table/look/graphics_library.h"
#include "table/look/skin_button.h"
#include "table/look/words.h"

namespace klondar::table {
namespace {

// The deck-style list in index order: 0 is the program's own deck.
constexpr std::array<Word, storage::kDeckStyleCount> kDeckNames = {Word::kClassical1,
                                                                   Word::kMedieval1,
                                                                   Word::kModern,
                                                                   Word::kAncientEgypt,
                                                                   Word::kBaronesse,
                                                                   Word::kCeltic,
                                                                   Word::kCorona,
                                                                   Word::kCrown,
                                                                   Word::kEnglishPattern,
                                                                   Word::kFrankfurt,
                                                                   Word::kHistoricalCostumes,
                                                                   Word::kNativeAmericans,
                                                                   Word::kOldGardenRoses,
                                                                   Word::kParrots,
                                                                   Word::kRoyal,
                                                                   Word::kPoet,
                                                                   Word::kBigBen,
                                                                   Word::kFourReigns,
                                                                   Word::kLargePrintLondon,
                                                                   Word::kClassical2,
                                                                   Word::kHearts,
                                                                   Word::kSeasons,
                                                                   Word::kRhineStyle,
                                                                   Word::kMedieval2,
                                                                   Word::kDoods,
                                                                   Word::kPlayboy,
                                                                   Word::kEpic,
                                                                   Word::kUssr,
                                                                   Word::kPlastic,
                                                                   Word::kSkatGermanSuits,
                                                                   Word::kSkatTournamentSuits,
                                                                   Word::kSkatFrenchSuits,
                                                                   Word::kWhitePalekh,
                                                                   Word::kHuntress,
                                                                   Word::kPrincely,
                                                                   Word::kForSolitaires,
                                                                   Word::kSatin,
                                                                   Word::kSlavic,
                                                                   Word::kMaya,
                                                                   Word::kBast,
                                                                   Word::kFrenchDeck,
                                                                   Word::kSpanish1,
                                                                   Word::kSpanish2,
                                                                   Word::kSpanish3,
                                                                   Word::kSpanish4,
                                                                   Word::kChineseDeck,
                                                                   Word::kItalianDeck,
                                                                   Word::kCzechDeck};

// The faces the deck preview shows.
constexpr CardCode kPreviewCards[] = {
    {kAce, kHearts}, {kKing, kDiamonds}, {kQueen, kClubs}, {kJack, kSpades}};

// Back sets 1..12 of the library; set 0, the program's own, comes first.
constexpr std::array<Word, storage::kBackSetCount - 1> kBackNames = {
    Word::kClassical1, Word::kClassical2, Word::kCarpet,   Word::kCross,
    Word::kChess,      Word::kDiamond,    Word::kKnightly, Word::kAnimals,
    Word::kFlowers,    Word::kPlaces,     Word::kOther,    Word::kRussianBacks};

// Background colour captions in the order of settings_.backgroundVariant: row n of the variant
// list stores n.
constexpr std::array<Word, storage::kBackgroundVariants> kBackgroundColours = {
    Word::kBackgroundGreen,  Word::kBackgroundRed,       Word::kBackgroundOrange,
    Word::kBackgroundYellow, Word::kBackgroundLightBlue, Word::kBackgroundDarkBlue,
    Word::kBackgroundViolet};

// Libraries whose download buttons sit on the cards tab; entry 1 also backs the download button on
// the decks tab.
constexpr std::array<const char*, 3> kDeckLibraries = {"VelCards06A.rcc", "VelCards06B.rcc",
                                                       "VelCards06C.rcc"};
// Every library offered on the library tab, laid out five to a column; the first three repeat
// kDeckLibraries, so those files get more than one button.
constexpr std::array<const char*, 9> kLibraries = {
    "VelCards06A.rcc", "VelCards06B.rcc",   "VelCards06C.rcc", "VelBackG03.rcc", "VelCGraph1.rcc",
    "VelCVoice3.rcc",  "VelCalendar01.rcc", "VelRadio02.rcc",  "VelRadio.rad"};

// Order in which window sizes are offered; WindowSizesThatFit keeps this order, and both sizes_
// and the window list's rows follow it.
constexpr std::array<WindowSize, 5> kListOrder = {WindowSize::kSmall, WindowSize::kFullScreen,
                                                  WindowSize::kAverage1, WindowSize::kAverage2,
                                                  WindowSize::kLarge};

QListWidget* MakeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  return list;
}

// Sets the object name and hands the same widget back, so creating, naming and assigning to a
// member fit in one expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Replaces the entries while keeping the selected row: clearing drops the selection, so the row is
// read first and restored once the new entries are in. Its only caller, ApplyLanguage, runs it
// with showing_ set, so the row changes it causes store nothing.
void FillList(QListWidget* list, const QStringList& entries) {
  const int row = list->currentRow();
  list->clear();
  list->addItems(entries);
  list->setCurrentRow(row);
}

// Same row-keeping refill for a combo box; the design handlers ignore an index of -1, which an
// emptied combo can report.
void FillCombo(QComboBox* combo, const QStringList& entries) {
  const int index = combo->currentIndex();
  combo->clear();
  combo->addItems(entries);
  combo->setCurrentIndex(index);
}

// Button caption: the translated download word, a space, then the library's file name.
QString DownloadCaption(const char* library) {
  return Text(Word::kDownload) + " " + QString::fromLatin1(library);
}

// The mark of a library at hand: a light green tick, clear on the dark buttons.
QIcon PresentMark() {
  // A 16 by 16 transparent pixmap with an antialiased three-point polyline, wrapped as an icon;
  // MarkPresentLibraries builds it once per refresh.
  QPixmap tick(16, 16);
  tick.fill(Qt::transparent);
  QPainter painter(&tick);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(140, 255, 150), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({{3, 8.5}, {6.5, 12}, {13, 4}}));
  return QIcon(tick);
}

}  // namespace

// Lists the window sizes the screen can hold, in kListOrder order. Small and full screen are kept
// whatever the room. Each other size is kept only when the client size that ClientSizeFor gives
// for it fits within available in both width and height. For example, with 1280 x 720 available, a
// size whose client area came out 1400 wide would be left out, so its row never appears.
std::vector<WindowSize> WindowSizesThatFit(QSize available) {
  std::vector<WindowSize> sizes;
  for (WindowSize size : kListOrder) {
    const bool always = size == WindowSize::kSmall || size == WindowSize::kFullScreen;
    const QSize client = ClientSizeFor(size, available);
    if (always || (client.width() <= available.width() && client.height() <= available.height())) {
      sizes.push_back(size);
    }
  }
  return sizes;
}

// Tooltip text for a window size: the width and height of its client area, such as 800 x 600. Full
// screen gets an empty text.
QString WindowSizeHint(WindowSize size) {
  if (size == WindowSize::kFullScreen) return {};
  const QSize client = ClientSizeFor(size, {});
  return QString::number(client.width()) + " x " + QString::number(client.height());
}

// sizes_ is worked out once from the screen room passed in and stays fixed for the dialog's life;
// the window list and ChooseWindowSize both index into it.
TFormOptions::TFormOptions(storage::Settings& settings, QSize screenAvailable, QWidget* parent)
    : QDialog(parent), settings_(settings), sizes_(WindowSizesThatFit(screenAvailable)) {
  setObjectName("TFormOptions");
  setModal(true);
  setStyleSheet(DialogStyleSheet());
  // Loads the preview faces at small-window geometry so the four labels built in MakeCardsTab have
  // pixmaps from the start; ShowDeckPreview later swaps in the chosen deck.
  previewCards_.Load(GeometryFor(WindowSize::kSmall, {}), QDate::currentDate());
  auto* layout = new QVBoxLayout(this);
  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  // Every tab stays in sight: the window widens with the captions of the language.
  PageControl1->setUsesScrollButtons(false);
  // Tabs are added with empty captions in the order that ApplyLanguage's tabs[] array expects: a
  // tab added, removed or moved here must move there too.
  PageControl1->addTab(MakeGeneralTab(), {});
  PageControl1->addTab(MakeCardsTab(), {});
  PageControl1->addTab(MakeDecksTab(), {});
  PageControl1->addTab(MakeGameTab(), {});
  PageControl1->addTab(MakeFontsTab(), {});
  PageControl1->addTab(MakeBackgroundTab(), {});
  PageControl1->addTab(MakeSaveGamesTab(), {});
  PageControl1->addTab(MakeDllTab(), {});
  PageControl1->addTab(MakeDesignTab(), {});
  layout->addWidget(PageControl1);
  // The OK button is the default button and only accepts; no cancel button is made, since each
  // change has already been written into the settings.
  auto* ok = new TVelCardsButton(this);
  ok->SetColorSB(SkinColour::DRed);
  ok->setFixedSize(120, 32);
  ButtonOk = Named(ok, "ButtonOk");
  ButtonOk->setDefault(true);
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ButtonOk, 0, Qt::AlignRight);
  // Runs last because it sets text on widgets from every tab, and all of them must exist by now.
  ApplyLanguage();
}

QWidget* TFormOptions::MakeGeneralTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  GroupBoxMultimedia = Named(new QGroupBox(tab), "GroupBoxMultimedia");
  auto* media = new QVBoxLayout(GroupBoxMultimedia);
  // Makes a check box bound to one bool member of Settings through a member pointer. Toggling
  // writes the new state unless the dialog is filling its controls; when presentation is true, it
  // also emits PresentationChanged.
  const auto check = [this](QWidget* parent, const char* name, bool storage::Settings::*field,
                            bool presentation) {
    auto* box = Named(new QCheckBox(parent), name);
    connect(box, &QCheckBox::toggled, this, [this, field, presentation](bool on) {
      if (showing_) return;
      settings_.*field = on;
      if (presentation) emit PresentationChanged();
    });
    return box;
  };
  CheckBoxSound = check(GroupBoxMultimedia, "CheckBoxSound", &storage::Settings::sound, true);
  CheckBoxMusic = check(GroupBoxMultimedia, "CheckBoxMusic", &storage::Settings::music, true);
  CheckBoxGif = check(GroupBoxMultimedia, "CheckBoxGif", &storage::Settings::menuAnimation, true);
  CheckBoxFly = check(GroupBoxMultimedia, "CheckBoxFly", &storage::Settings::flyingCards, true);
  CheckBoxCursor =
      check(GroupBoxMultimedia, "CheckBoxCursor", &storage::Settings::ownCursors, true);
  ButtonSpeed = Named(new QPushButton(GroupBoxMultimedia), "ButtonSpeed");
  // Asks for a new flight speed in a separate dialog seeded with the current one, writes whatever
  // comes back, refreshes the caption and emits PresentationChanged even when the value did not
  // change.
  connect(ButtonSpeed, &QPushButton::clicked, this, [this] {
    settings_.flightSpeed = AskFlightSpeed(settings_.flightSpeed, this);
    ButtonSpeed->setText(Text(Word::kSpeed) + "=" + QString::number(settings_.flightSpeed));
    emit PresentationChanged();
  });
  ButtonPassport = Named(new QPushButton(GroupBoxMultimedia), "ButtonPassport");
  // Opens the passport window modally with the design the auxiliary windows use:
  // kCustomizableDesign when the customizable flag is set, otherwise the stored fixed design
  // number.
  connect(ButtonPassport, &QPushButton::clicked, this, [this] {
    TFormPassport passport(
        settings_, settings_.auxiliaryCustom ? kCustomizableDesign : settings_.auxiliaryDesign,
        this);
    passport.exec();
  });
  CheckBoxNewButtons =
      check(GroupBoxMultimedia, "CheckBoxNewButtons", &storage::Settings::newButtons, true);
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxSound, CheckBoxMusic, CheckBoxGif,
                                                    CheckBoxFly, CheckBoxCursor, ButtonSpeed,
                                                    ButtonPassport, CheckBoxNewButtons}) {
    media->addWidget(w);
  }
  media->addStretch();
  // The multimedia box spans rows 0 and 1 of the left column; the window list sits top right, and
  // the language list fills rows 1 and 2 beside it.
  grid->addWidget(GroupBoxMultimedia, 0, 0, 2, 1);
  // Duel mode is stored like the others but passes false, so toggling it emits no
  // PresentationChanged.
  CheckBoxMultiplayer = check(tab, "CheckBoxMultiplayer", &storage::Settings::duelMode, false);
  grid->addWidget(CheckBoxMultiplayer, 2, 0);
  ListBoxWindow = MakeList(tab, "ListBoxWindow");
  // Window size and language choices go through member slots that make their own checks and emit
  // their own signals.
  connect(ListBoxWindow, &QListWidget::currentRowChanged, this, &TFormOptions::ChooseWindowSize);
  grid->addWidget(ListBoxWindow, 0, 1);
  ListBoxLanguage = Named(new LanguageList(tab), "ListBoxLanguage");
  connect(ListBoxLanguage, &QListWidget::currentRowChanged, this, &TFormOptions::ChooseLanguage);
  grid->addWidget(ListBoxLanguage, 1, 1, 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return tab;
}

QWidget* TFormOptions::MakeCardsTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  ListBoxDeck = MakeList(tab, "ListBoxDeck");
  // The preview follows the row even while showing_ is set, so filling the list from settings also
  // shows the stored deck; only the write to deckStyle waits for a user choice. A row of -1 does
  // nothing.
  connect(ListBoxDeck, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0) return;
    ShowDeckPreview(row);
    if (!showing_) settings_.deckStyle = row;
  });
  grid->addWidget(ListBoxDeck, 0, 0, 2, 1);
  // Four faces of the chosen deck, at the small size.
  auto* previewRow = new QHBoxLayout;
  // preview_ is filled in kPreviewCards order; ShowDeckPreview relies on label i showing card i.
  for (const CardCode card : kPreviewCards) {
    auto* label = new QLabel(tab);
    label->setPixmap(previewCards_.Face(card));
    preview_.push_back(label);
    previewRow->addWidget(label);
  }
  grid->addLayout(previewRow, 0, 1);
  auto* downloads = new QVBoxLayout;
  // Downloading comes with the libraries; the captions name them already.
  for (std::size_t i = 0; i < kDeckLibraries.size(); ++i) {
    auto* button = new QPushButton(tab);
    // Disabled until SetLibraryShelf finds a download callback. The pair in downloadButtons_ tells
    // it which file each button fetches, and deckDownloads_ keeps the buttons for ApplyLanguage's
    // captions, index for index with kDeckLibraries.
    button->setEnabled(false);
    deckDownloads_.push_back(button);
    downloadButtons_.emplace_back(button, kDeckLibraries[i]);
    downloads->addWidget(button);
  }
  downloads->addStretch();
  grid->addLayout(downloads, 1, 1);
  return tab;
}

// Remembers where the card libraries live and reloads the preview for the deck now selected, so
// faces from newly given folders show at once.
void TFormOptions::UseLibraryFolders(const QStringList& folders) {
  libraryFolders_ = folders;
  ShowDeckPreview(ListBoxDeck->currentRow());
}

// Reloads the faces of the given deck at small-window geometry and the widget's device pixel
// ratio, then puts face i of kPreviewCards on label i.
void TFormOptions::ShowDeckPreview(int deck) {
  previewCards_.LoadDeck(deck, GeometryFor(WindowSize::kSmall, {}), devicePixelRatioF(),
                         libraryFolders_);
  for (std::size_t i = 0; i < preview_.size(); ++i) {
    preview_[i]->setPixmap(previewCards_.Face(kPreviewCards[i]));
  }
}

QWidget* TFormOptions::MakeDecksTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  ListBoxBack = MakeList(tab, "ListBoxBack");
  // Back row n is stored as backSet n: row 0 is the default entry, and rows 1 to 12 follow
  // kBackNames.
  connect(ListBoxBack, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_ || row < 0) return;
    settings_.backSet = row;
  });
  grid->addWidget(ListBoxBack, 0, 0, 2, 1);
  RadioGroupModification = Named(new QGroupBox(tab), "RadioGroupModification");
  auto* choices = new QVBoxLayout(RadioGroupModification);
  // Button ids 0, 1 and 2 follow the order of the three captions set in ApplyLanguage: change with
  // the deck, always one, random.
  modification_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(RadioGroupModification);
    modification_->addButton(radio, i);
    choices->addWidget(radio);
  }
  // Only "Always one" is kept; the other two both store "not always one".
  connect(modification_, &QButtonGroup::idClicked, this, [this](int id) {
    // Example: clicking the third button, id 2, stores false, the same as the first; ShowSettings
    // will then check button 0.
    if (!showing_) settings_.alwaysOneBack = id == 1;
  });
  grid->addWidget(RadioGroupModification, 0, 1);
  ButtonBackDownload = Named(new QPushButton(tab), "ButtonBackDownload");
  ButtonBackDownload->setEnabled(false);
  // This button fetches kDeckLibraries[1], which also has a button on the cards tab and on the
  // library tab; all three are wired by SetLibraryShelf.
  downloadButtons_.emplace_back(ButtonBackDownload, kDeckLibraries[1]);
  grid->addWidget(ButtonBackDownload, 1, 1, Qt::AlignTop);
  return tab;
}

QWidget* TFormOptions::MakeGameTab() {
  auto* tab = new QWidget(this);
  auto* column = new QVBoxLayout(tab);
  GroupBoxMain = Named(new QGroupBox(tab), "GroupBoxMain");
  auto* main = new QVBoxLayout(GroupBoxMain);
  RadioGroupDial = Named(new QGroupBox(GroupBoxMain), "RadioGroupDial");
  auto* dial = new QHBoxLayout(RadioGroupDial);
  RadioButton301 = Named(new QRadioButton(RadioGroupDial), "RadioButton301");
  RadioButton501 = Named(new QRadioButton(RadioGroupDial), "RadioButton501");
  dial->addWidget(RadioButton301);
  dial->addWidget(RadioButton501);
  main->addWidget(RadioGroupDial);
  // The two radio buttons share a parent and so exclude each other; only 301's toggle is watched.
  // Choosing 501 turns 301 off, which stores 501; choosing 301 stores 301.
  connect(RadioButton301, &QRadioButton::toggled, this, [this](bool on) {
    if (!showing_) settings_.rules.targetScore = on ? 301 : 501;
  });
  // How strongly the computer plays against the player at this table.
  RadioGroupLevel = Named(new QGroupBox(GroupBoxMain), "RadioGroupLevel");
  auto* level = new QHBoxLayout(RadioGroupLevel);
  RadioButtonStandard = Named(new QRadioButton(RadioGroupLevel), "RadioButtonStandard");
  RadioButtonExpert = Named(new QRadioButton(RadioGroupLevel), "RadioButtonExpert");
  level->addWidget(RadioButtonStandard);
  level->addWidget(RadioButtonExpert);
  main->addWidget(RadioGroupLevel);
  // Same one-sided watch: turning Expert on stores true, and picking Standard turns Expert off,
  // which stores false.
  connect(RadioButtonExpert, &QRadioButton::toggled, this, [this](bool on) {
    if (!showing_) settings_.expertComputer = on;
  });
  column->addWidget(GroupBoxMain);
  GroupBoxMinor = Named(new QGroupBox(tab), "GroupBoxMinor");
  auto* minor = new QVBoxLayout(GroupBoxMinor);
  // Like the general tab's check helper, but bound to a member of settings_.rules, and it emits
  // nothing.
  const auto rule = [this](const char* name, bool RuleOptions::*field) {
    auto* box = Named(new QCheckBox(GroupBoxMinor), name);
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
      if (!showing_) settings_.rules.*field = on;
    });
    return box;
  };
  CheckBoxTrumpSeven = rule("CheckBoxTrumpSeven", &RuleOptions::optTrumpSevenExchange);
  CheckBoxBella = rule("CheckBoxBella", &RuleOptions::optBellaFirstHandOnly);
  CheckBoxOvertrump = rule("CheckBoxOvertrump", &RuleOptions::optMustOvertrump);
  CheckBoxQueue = rule("CheckBoxQueue", &RuleOptions::optAlternateFirstBidder);
  CheckBoxFreza = rule("CheckBoxFreza", &RuleOptions::optFreza);
  for (QCheckBox* box :
       {CheckBoxTrumpSeven, CheckBoxBella, CheckBoxOvertrump, CheckBoxQueue, CheckBoxFreza}) {
    minor->addWidget(box);
  }
  column->addWidget(GroupBoxMinor);
  column->addStretch();
  return tab;
}

QWidget* TFormOptions::MakeFontsTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  ListBoxFontRole = MakeList(tab, "ListBoxFontRole");
  // One empty row per font role, so ApplyLanguage can set each caption by row and the row number
  // can serve as the role index.
  for (int role = 0; role < kFontRoleCount; ++role) ListBoxFontRole->addItem(QString());
  // Changing the role only shows that role's stored font; it writes nothing.
  connect(ListBoxFontRole, &QListWidget::currentRowChanged, this, [this] { ShowFontRole(); });
  grid->addWidget(ListBoxFontRole, 0, 0, 4, 1);
  ComboBoxFont = Named(new QFontComboBox(tab), "ComboBoxFont");
  // A name is taken when picked from the list or when typing it is finished, never half-typed.
  connect(ComboBoxFont, &QFontComboBox::currentFontChanged, this, [this] { StoreFontRole(); });
  connect(ComboBoxFont->lineEdit(), &QLineEdit::editingFinished, this, [this] { StoreFontRole(); });
  grid->addWidget(ComboBoxFont, 0, 1, 1, 2);
  LabelScale = Named(new QLabel(tab), "LabelScale");
  grid->addWidget(LabelScale, 1, 1);
  SpinEditScale = Named(new QSpinBox(tab), "SpinEditScale");
  SpinEditScale->setRange(kMinFontScale, kMaxFontScale);
  // Each scale change stores the whole role, name and scale, through StoreFontRole; while
  // ShowFontRole fills the box, showing_ stops that.
  connect(SpinEditScale, &QSpinBox::valueChanged, this, [this] { StoreFontRole(); });
  grid->addWidget(SpinEditScale, 1, 2);
  ButtonFontDefault = Named(new QPushButton(tab), "ButtonFontDefault");
  // Resets all kFontRoleCount roles to their defaults, both in the live font setup and in
  // settings_.fonts, then shows the selected role's new values.
  connect(ButtonFontDefault, &QPushButton::clicked, this, [this] {
    for (int role = 0; role < kFontRoleCount; ++role) {
      const FontRoleChoice choice = DefaultFontRoleChoice(static_cast<FontRole>(role));
      SetFontRoleChoice(static_cast<FontRole>(role), choice);
      settings_.fonts[static_cast<std::size_t>(role)] = {choice.family.toStdString(), choice.scale};
    }
    ShowFontRole();
    emit LanguageChanged();  // redraws the menu screen's texts
  });
  grid->addWidget(ButtonFontDefault, 2, 1, 1, 2, Qt::AlignLeft);
  LabelFontsWarning = Named(new QLabel(tab), "LabelFontsWarning");
  LabelFontsWarning->setWordWrap(true);
  LabelFontsWarning->setStyleSheet("color: #a00000");
  grid->addWidget(LabelFontsWarning, 3, 1, 1, 2, Qt::AlignTop);
  grid->setColumnStretch(1, 1);
  return tab;
}

QWidget* TFormOptions::MakeBackgroundTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  LabelBackground = Named(new QLabel(tab), "LabelBackground");
  grid->addWidget(LabelBackground, 0, 0, 1, 2);
  ListBoxBgKind = MakeList(tab, "ListBoxBgKind");
  // Kinds are numbered from 1 in both the captions and the settings, but rows count from 0: row 2
  // shows 3 and stores backgroundKind 3, and ShowSettings selects row backgroundKind - 1.
  for (int kind = 1; kind <= storage::kBackgroundKinds; ++kind) {
    ListBoxBgKind->addItem(QString::number(kind));
  }
  connect(ListBoxBgKind, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_ || row < 0) return;
    settings_.backgroundKind = row + 1;
  });
  grid->addWidget(ListBoxBgKind, 1, 0);
  ListBoxBgVariant = MakeList(tab, "ListBoxBgVariant");
  // Variants are stored by row as they stand: 0 is the first colour of kBackgroundColours.
  connect(ListBoxBgVariant, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_ || row < 0) return;
    settings_.backgroundVariant = row;
  });
  grid->addWidget(ListBoxBgVariant, 1, 1);
  return tab;
}

QWidget* TFormOptions::MakeSaveGamesTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  CheckBoxSaveGif = Named(new QCheckBox(tab), "CheckBoxSaveGif");
  // Besides storing the flag, turning recording on or off enables or disables the source list, the
  // delay label and the delay box.
  connect(CheckBoxSaveGif, &QCheckBox::toggled, this, [this](bool on) {
    if (showing_) return;
    settings_.gifRecording = on;
    ShowGifControls();
  });
  grid->addWidget(CheckBoxSaveGif, 0, 0, 1, 2);
  ListBoxGifSource = MakeList(tab, "ListBoxGifSource");
  // Two empty rows, captioned in ApplyLanguage; the height cap fits both rows plus 8 pixels.
  ListBoxGifSource->addItems({QString(), QString()});
  ListBoxGifSource->setMaximumHeight(ListBoxGifSource->sizeHintForRow(0) * 2 + 8);
  connect(ListBoxGifSource, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_ || row < 0) return;
    // Sources are stored from 1: row 0, main window only, stores 1; row 1, the screen, stores 2.
    settings_.gifSource = row + 1;
  });
  grid->addWidget(ListBoxGifSource, 1, 0, 1, 2);
  LabelGifDelay = Named(new QLabel(tab), "LabelGifDelay");
  grid->addWidget(LabelGifDelay, 2, 0);
  SpinEditGifDelay = Named(new QSpinBox(tab), "SpinEditGifDelay");
  // Delay between frames, kept between 10 and 5000 as it is stored in gifDelayMs.
  SpinEditGifDelay->setRange(10, 5000);
  connect(SpinEditGifDelay, &QSpinBox::valueChanged, this, [this](int value) {
    if (!showing_) settings_.gifDelayMs = value;
  });
  grid->addWidget(SpinEditGifDelay, 2, 1);
  grid->setRowStretch(3, 1);
  return tab;
}

QWidget* TFormOptions::MakeDllTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  // Downloading comes with the libraries; the captions name them already.
  for (int i = 0; i < static_cast<int>(kLibraries.size()); ++i) {
    auto* button = new QPushButton(tab);
    button->setEnabled(false);
    libraryDownloads_.push_back(button);
    downloadButtons_.emplace_back(button, kLibraries[static_cast<std::size_t>(i)]);
    // Buttons fill five rows per column, top to bottom: button i goes to row i % 5, column i / 5.
    // The nine buttons therefore take rows 0 to 4 of column 0 and rows 0 to 3 of column 1, and the
    // radio box goes below them at row 5.
    grid->addWidget(button, i % 5, i / 5);
  }
  RadioGroupRadioList = Named(new QGroupBox(tab), "RadioGroupRadioList");
  auto* order = new QVBoxLayout(RadioGroupRadioList);
  RadioButtonFromServer = Named(new QRadioButton(RadioGroupRadioList), "RadioButtonFromServer");
  RadioButtonFromDisk = Named(new QRadioButton(RadioGroupRadioList), "RadioButtonFromDisk");
  order->addWidget(RadioButtonFromServer);
  order->addWidget(RadioButtonFromDisk);
  // Only the disk button's toggle is watched: turning it on stores true, and choosing the server
  // button turns it off, which stores false.
  connect(RadioButtonFromDisk, &QRadioButton::toggled, this, [this](bool on) {
    if (!showing_) settings_.radioListFromDisk = on;
  });
  grid->addWidget(RadioGroupRadioList, 5, 0, 1, 2);
  grid->setRowStretch(6, 1);
  return tab;
}

QWidget* TFormOptions::MakeDesignTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  // Builds a label and combo pair on one grid row and hands both back through the reference
  // parameters, so each call fills two members.
  const auto design = [this, tab, grid](const char* label, const char* name, int row,
                                        QLabel*& caption, QComboBox*& combo) {
    caption = Named(new QLabel(tab), label);
    combo = Named(new QComboBox(tab), name);
    grid->addWidget(caption, row, 0);
    grid->addWidget(combo, row, 1);
  };
  design("LabelMenuDesign", "ComboBoxMenuDesign", 0, LabelMenuDesign, ComboBoxMenuDesign);
  design("LabelTableDesign", "ComboBoxTableDesign", 1, LabelTableDesign, ComboBoxTableDesign);
  design("LabelAuxDesign", "ComboBoxAuxDesign", 2, LabelAuxDesign, ComboBoxAuxDesign);
  // Entry 1 needs the graphics library; when the library is absent, GraphicsLibraryAtHand resets
  // the designs and shows them again, and this handler stores nothing.
  connect(ComboBoxMenuDesign, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (showing_ || index < 0) return;
    if (index == 1 && !GraphicsLibraryAtHand()) return;
    settings_.menuDesign = index;
  });
  connect(ComboBoxTableDesign, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The table design is stored by index, with no library check.
    if (!showing_ && index >= 0) settings_.tableDesign = index;
  });
  // Entries 1..3 are the fixed designs; the fourth, "Customizable", is a flag of its own and
  // needs the graphics library: without it every design list goes back to its first entry.
  connect(ComboBoxAuxDesign, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Example: index 2 clears auxiliaryCustom and stores auxiliaryDesign 3. Index 3 sets
    // auxiliaryCustom and leaves auxiliaryDesign as it was, so that fixed design comes back when
    // the flag is cleared.
    if (showing_ || index < 0) return;
    if (index == 3 && !GraphicsLibraryAtHand()) return;
    settings_.auxiliaryCustom = index == 3;
    if (index < 3) settings_.auxiliaryDesign = index + 1;
  });
  GroupBoxSalute = Named(new QGroupBox(tab), "GroupBoxSalute");
  auto* salute = new QVBoxLayout(GroupBoxSalute);
  // Salute check boxes are bound to Settings members like the general tab's, and they always emit
  // PresentationChanged.
  const auto check = [this](const char* name, bool storage::Settings::*field) {
    auto* box = Named(new QCheckBox(GroupBoxSalute), name);
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
      if (showing_) return;
      settings_.*field = on;
      emit PresentationChanged();
    });
    return box;
  };
  CheckBoxSaluteButtons = check("CheckBoxSaluteButtons", &storage::Settings::buttonSalute);
  CheckBoxSaluteCards = check("CheckBoxSaluteCards", &storage::Settings::cardSalute);
  salute->addWidget(CheckBoxSaluteButtons);
  salute->addWidget(CheckBoxSaluteCards);
  grid->addWidget(GroupBoxSalute, 3, 0, 1, 2);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(1, 1);
  return tab;
}

// Sets every caption and list entry in the current language. Refilling lists and combos moves
// their selections, and those moves would otherwise be written into the settings, so showing_ is
// raised for the duration. Afterwards the earlier value is restored rather than cleared, which
// keeps it right if the flag was already set.
void TFormOptions::ApplyLanguage() {
  const bool wasShowing = showing_;
  showing_ = true;
  setWindowTitle(Text(Word::kOptions));
  // Captions for the nine tabs, in the order the constructor added them.
  const Word tabs[] = {Word::kGeneral, Word::kCards,     Word::kDecks,  Word::kGame,  Word::kFonts,
                       Word::kBgTab,   Word::kSaveGames, Word::kDllTab, Word::kDesign};
  for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabText(i, Text(tabs[i]));

  GroupBoxMultimedia->setTitle(Text(Word::kMultimedia));
  CheckBoxSound->setText(Text(Word::kSound));
  CheckBoxMusic->setText(Text(Word::kMusic));
  CheckBoxGif->setText(Text(Word::kGifAnimation));
  CheckBoxFly->setText(Text(Word::kFlyCards));
  CheckBoxCursor->setText(Text(Word::kRedMouseCursor));
  ButtonSpeed->setText(Text(Word::kSpeed) + "=" + QString::number(settings_.flightSpeed));
  ButtonPassport->setText(Text(Word::kPassport));
  CheckBoxNewButtons->setText(Text(Word::kNewButtons));
  CheckBoxMultiplayer->setText(Text(Word::kMultiplayer));
  // Entries follow sizes_, so row n of the window list always means sizes_[n]; ChooseWindowSize,
  // ShowSettings and the tooltips below count on that.
  QStringList sizeEntries;
  for (WindowSize size : sizes_) {
    switch (size) {
      case WindowSize::kSmall:
        sizeEntries << Text(Word::kSmallWindow);
        break;
      case WindowSize::kFullScreen:
        sizeEntries << Text(Word::kFullScreen);
        break;
      case WindowSize::kAverage1:
        sizeEntries << Text(Word::kAverageWindow1);
        break;
      case WindowSize::kAverage2:
        sizeEntries << Text(Word::kAverageWindow2);
        break;
      case WindowSize::kLarge:
        sizeEntries << Text(Word::kLargeWindow);
        break;
    }
  }
  FillList(ListBoxWindow, sizeEntries);
  // The list is made exactly tall enough for its rows: one row height per entry, plus both frames
  // and 4 pixels, so the sizes never scroll.
  ListBoxWindow->setFixedHeight(ListBoxWindow->sizeHintForRow(0) * static_cast<int>(sizes_.size()) +
                                2 * ListBoxWindow->frameWidth() + 4);
  for (int row = 0; row < ListBoxWindow->count(); ++row) {
    ListBoxWindow->item(row)->setToolTip(WindowSizeHint(sizes_[static_cast<std::size_t>(row)]));
  }

  QStringList decks;
  // Each deck entry is built by DeckListEntry from its index and translated name; decks.size() is
  // the index of the entry being added.
  for (Word word : kDeckNames) decks << DeckListEntry(static_cast<int>(decks.size()), Text(word));
  FillList(ListBoxDeck, decks);
  // A style no library of ours holds is listed, marked, and cannot be chosen.
  for (int row = 0; row < ListBoxDeck->count(); ++row) {
    if (DeckStyleAt(row).made) continue;
    QListWidgetItem* item = ListBoxDeck->item(row);
    // Clearing both flags greys the row out and keeps the user from selecting it.
    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
  }
  for (std::size_t i = 0; i < deckDownloads_.size(); ++i) {
    deckDownloads_[i]->setText(DownloadCaption(kDeckLibraries[i]));
  }
  // Back rows: the default entry first, then the twelve named sets, matching the backSet numbers.
  QStringList backs{Text(Word::kDefault)};
  for (Word word : kBackNames) backs << Text(word);
  FillList(ListBoxBack, backs);
  RadioGroupModification->setTitle(Text(Word::kModification));
  modification_->button(0)->setText(Text(Word::kToChangeDecks));
  modification_->button(1)->setText(Text(Word::kAlwaysOne));
  modification_->button(2)->setText(Text(Word::kRandom));
  ButtonBackDownload->setText(DownloadCaption(kDeckLibraries[1]));

  GroupBoxMain->setTitle(Text(Word::kMain));
  RadioGroupDial->setTitle(Text(Word::kYouWantToDial));
  // The score captions put the number before the translated word for points.
  RadioButton301->setText("301 " + Text(Word::kPoints));
  RadioButton501->setText("501 " + Text(Word::kPoints));
  RadioGroupLevel->setTitle(Text(Word::kComputerLevel));
  RadioButtonStandard->setText(Text(Word::kStandardLevel));
  RadioButtonExpert->setText(Text(Word::kExpertLevel));
  GroupBoxMinor->setTitle(Text(Word::kMinor));
  CheckBoxTrumpSeven->setText(Text(Word::kChangeTrumpSeven));
  CheckBoxBella->setText(Text(Word::kBellaFirstHandOnly));
  CheckBoxOvertrump->setText(Text(Word::kMustOvertrump));
  CheckBoxQueue->setText(Text(Word::kToMoveOnQueue));
  CheckBoxFreza->setText(Text(Word::kPutCardOnFreza));

  // Role captions come from FontRoleCaption, one per empty row made in MakeFontsTab.
  for (int role = 0; role < kFontRoleCount; ++role) {
    ListBoxFontRole->item(role)->setText(FontRoleCaption(static_cast<FontRole>(role)));
  }
  LabelScale->setText(Text(Word::kScalePercent));
  ButtonFontDefault->setText(Text(Word::kDefault));
  // The word keeps the original's "\n\r" line break; one break is enough here.
  LabelFontsWarning->setText(Text(Word::kFontsWarning).replace("\n\r", "\n"));

  LabelBackground->setText(Text(Word::kBackground));
  QStringList colours;
  for (Word word : kBackgroundColours) colours << Text(word);
  FillList(ListBoxBgVariant, colours);

  CheckBoxSaveGif->setText(Text(Word::kSaveGamesAsGifs));
  ListBoxGifSource->item(0)->setText(Text(Word::kSaveMainWindowOnly));
  ListBoxGifSource->item(1)->setText(Text(Word::kSaveScreen));
  LabelGifDelay->setText(Text(Word::kFrameDelay));

  for (std::size_t i = 0; i < libraryDownloads_.size(); ++i) {
    libraryDownloads_[i]->setText(DownloadCaption(kLibraries[i]));
  }
  RadioGroupRadioList->setTitle(Text(Word::kReadingRadioList));
  RadioButtonFromServer->setText(Text(Word::kFromTheServer));
  RadioButtonFromDisk->setText(Text(Word::kFromDisk));

  LabelMenuDesign->setText(Text(Word::kMainMenuDesign));
  // Design combos are refilled with the index-keeping helper: menu and table have two entries
  // each, and the auxiliary list has four, the last being the customizable one.
  FillCombo(ComboBoxMenuDesign, {Text(Word::kGrayConcise), Text(Word::kPurple)});
  LabelTableDesign->setText(Text(Word::kGameTableDesign));
  FillCombo(ComboBoxTableDesign, {Text(Word::kGrayConcise), Text(Word::kPurple)});
  LabelAuxDesign->setText(Text(Word::kAuxWindowDesign));
  FillCombo(ComboBoxAuxDesign, {Text(Word::kGrayConcise), Text(Word::kGrayAristocratic),
                                Text(Word::kGrayWithRedRibbons), Text(Word::kCustomizable)});
  GroupBoxSalute->setTitle(Text(Word::kSalute));
  CheckBoxSaluteButtons->setText(Text(Word::kButtons));
  CheckBoxSaluteCards->setText(Text(Word::kCards));
  ButtonOk->setText(Text(Word::kOk));
  showing_ = wasShowing;
}

// Tells whether the customizable look can be used. When it cannot, every design setting goes back
// to its first entry: auxiliary design 1, the custom flag off, menu and table 0. All controls are
// then redisplayed so the combos show this, the user is told which file was not found, and false
// is returned so the caller stores nothing.
bool TFormOptions::GraphicsLibraryAtHand() {
  if (CustomizableLookAvailable()) return true;
  settings_.auxiliaryCustom = false;
  settings_.auxiliaryDesign = 1;
  settings_.menuDesign = 0;
  settings_.tableDesign = 0;
  ShowSettings();
  Tell(this, "GraphicsMissing",
       Text(Word::kCantFindTheFile) + " " + QString::fromLatin1(kGraphicsLibrary));
  return false;
}

// Takes the download and presence callbacks. Each download button is enabled only when a download
// callback exists, and each is wired to fetch its own file name, captured by value; the tick marks
// are then set from the presence callback.
void TFormOptions::SetLibraryShelf(LibraryShelf shelf) {
  shelf_ = std::move(shelf);
  for (const auto& [button, fileName] : downloadButtons_) {
    button->setEnabled(static_cast<bool>(shelf_.download));
    connect(button, &QPushButton::clicked, this,
            [this, name = fileName] { DownloadLibrary(name); });
  }
  MarkPresentLibraries();
}

// Does nothing without a download callback. The wait cursor covers only the call itself;
// afterwards the marks are refreshed so a library that has arrived gets its tick.
void TFormOptions::DownloadLibrary(const QString& fileName) {
  if (!shelf_.download) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  shelf_.download(fileName);
  QGuiApplication::restoreOverrideCursor();
  MarkPresentLibraries();
}

// Without a presence callback, the buttons keep the icons they have. Otherwise each download
// button gets the tick icon if its file is reported present and no icon if not, and its present
// property is set to the same value.
void TFormOptions::MarkPresentLibraries() {
  if (!shelf_.present) return;
  const QIcon mark = PresentMark();
  for (const auto& [button, fileName] : downloadButtons_) {
    const bool present = shelf_.present(fileName);
    button->setIcon(present ? mark : QIcon());
    button->setProperty("present", present);
  }
}

// Controls are refilled from the settings every time the dialog is shown, so changes made
// elsewhere since the last showing appear.
void TFormOptions::showEvent(QShowEvent* event) {
  ShowSettings();
  QDialog::showEvent(event);
}

// Copies every setting into its control. showing_ stays true throughout so the change handlers
// store nothing, and it is cleared at the end rather than restored, which leaves the dialog ready
// for user input.
void TFormOptions::ShowSettings() {
  showing_ = true;
  const storage::Settings& s = settings_;
  CheckBoxSound->setChecked(s.sound);
  CheckBoxMusic->setChecked(s.music);
  CheckBoxGif->setChecked(s.menuAnimation);
  CheckBoxFly->setChecked(s.flyingCards);
  CheckBoxCursor->setChecked(s.ownCursors);
  ButtonSpeed->setText(Text(Word::kSpeed) + "=" + QString::number(s.flightSpeed));
  CheckBoxNewButtons->setChecked(s.newButtons);
  CheckBoxMultiplayer->setChecked(s.duelMode);
  // Cleared first, so that when the stored size is not among sizes_, such as a size too large for
  // this screen, no row stays selected.
  ListBoxWindow->setCurrentRow(-1);
  for (std::size_t row = 0; row < sizes_.size(); ++row) {
    if (static_cast<int>(sizes_[row]) == s.windowSize) {
      ListBoxWindow->setCurrentRow(static_cast<int>(row));
    }
  }
  ListBoxLanguage->setCurrentRow(s.language);

  // Selecting the deck also triggers the preview, so the stored deck's faces show.
  ListBoxDeck->setCurrentRow(s.deckStyle);
  ListBoxBack->setCurrentRow(s.backSet);
  // "Always one" is the only choice kept; otherwise the first entry shows.
  modification_->button(s.alwaysOneBack ? 1 : 0)->setChecked(true);

  (s.rules.targetScore == 301 ? RadioButton301 : RadioButton501)->setChecked(true);
  (s.expertComputer ? RadioButtonExpert : RadioButtonStandard)->setChecked(true);
  CheckBoxTrumpSeven->setChecked(s.rules.optTrumpSevenExchange);
  CheckBoxBella->setChecked(s.rules.optBellaFirstHandOnly);
  CheckBoxOvertrump->setChecked(s.rules.optMustOvertrump);
  CheckBoxQueue->setChecked(s.rules.optAlternateFirstBidder);
  CheckBoxFreza->setChecked(s.rules.optFreza);

  // The font tab needs a role chosen: the first is picked on the first showing and kept after
  // that.
  if (ListBoxFontRole->currentRow() < 0) ListBoxFontRole->setCurrentRow(0);
  ShowFontRole();

  // The stored kind is counted from 1 and rows from 0: kind 1 selects row 0.
  ListBoxBgKind->setCurrentRow(s.backgroundKind - 1);
  ListBoxBgVariant->setCurrentRow(s.backgroundVariant);

  CheckBoxSaveGif->setChecked(s.gifRecording);
  // The stored source is counted from 1 as well: source 2 selects row 1.
  ListBoxGifSource->setCurrentRow(s.gifSource - 1);
  SpinEditGifDelay->setValue(s.gifDelayMs);
  // The gif check box's handler skips everything while showing_ is set, so the enabled state of
  // the gif controls is set here directly.
  ShowGifControls();

  (s.radioListFromDisk ? RadioButtonFromDisk : RadioButtonFromServer)->setChecked(true);

  ComboBoxMenuDesign->setCurrentIndex(s.menuDesign);
  ComboBoxTableDesign->setCurrentIndex(s.tableDesign);
  // Reverse of the aux combo handler: the custom flag shows entry 3; otherwise design d shows
  // entry d - 1.
  ComboBoxAuxDesign->setCurrentIndex(s.auxiliaryCustom ? 3 : s.auxiliaryDesign - 1);
  CheckBoxSaluteButtons->setChecked(s.buttonSalute);
  CheckBoxSaluteCards->setChecked(s.cardSalute);
  showing_ = false;
}

// Shows the stored font name and scale of the selected role. It sets showing_ so that editing the
// combo text and spin value does not call StoreFontRole back, then restores the earlier value,
// since ShowSettings calls it with the flag already set.
void TFormOptions::ShowFontRole() {
  const int role = ListBoxFontRole->currentRow();
  if (role < 0) return;
  const bool wasShowing = showing_;
  showing_ = true;
  const storage::FontChoice& font = settings_.fonts[static_cast<std::size_t>(role)];
  // The stored name shows as it is, installed or not.
  ComboBoxFont->setEditText(QString::fromStdString(font.name));
  SpinEditScale->setValue(font.scale);
  showing_ = wasShowing;
}

// Stores the font picked for the selected role. Nothing happens while showing_ is set or when no
// role is chosen, and if SetFontRoleChoice rejects the choice, the settings keep the old font.
// Each store emits LanguageChanged.
void TFormOptions::StoreFontRole() {
  const int role = ListBoxFontRole->currentRow();
  if (showing_ || role < 0) return;
  // Trimming comes first, so a typed " A ", for example, counts as the one character A and is not
  // stored.
  const QString family = ComboBoxFont->currentText().trimmed();
  // The settings file keeps names of two characters and more.
  if (family.size() < 2) return;
  const FontRoleChoice choice{family, SpinEditScale->value()};
  if (!SetFontRoleChoice(static_cast<FontRole>(role), choice)) return;
  settings_.fonts[static_cast<std::size_t>(role)] = {family.toStdString(), choice.scale};
  emit LanguageChanged();  // redraws the menu screen's texts
}

// The source list, delay label and delay box are usable only while recording is on.
void TFormOptions::ShowGifControls() {
  const bool on = CheckBoxSaveGif->isChecked();
  ListBoxGifSource->setEnabled(on);
  LabelGifDelay->setEnabled(on);
  SpinEditGifDelay->setEnabled(on);
}

// Switches language only when SetLanguage accepts the index. The language is then stored, the
// control font is applied before the captions are rewritten, and LanguageChanged is emitted last.
void TFormOptions::ChooseLanguage(int language) {
  if (showing_ || !SetLanguage(language)) return;
  settings_.language = language;
  ApplyControlFont();
  ApplyLanguage();
  // Longer captions widen the window; it never hides a tab or cuts a caption.
  resize(size().expandedTo(sizeHint()));
  emit LanguageChanged();
}

// Handles a user choice in the window list. Rows outside sizes_, and a choice equal to the stored
// size, do nothing.
void TFormOptions::ChooseWindowSize(int row) {
  if (showing_ || row < 0 || row >= static_cast<int>(sizes_.size())) return;
  const int size = static_cast<int>(sizes_[static_cast<std::size_t>(row)]);
  if (size == settings_.windowSize) return;
  settings_.windowSize = size;
  // Recording takes the small window's frames only.
  if (size != static_cast<int>(WindowSize::kSmall) && settings_.gifRecording) {
    // The check box is unticked under showing_ so its handler does not run; the gif controls are
    // therefore disabled by hand.
    settings_.gifRecording = false;
    showing_ = true;
    CheckBoxSaveGif->setChecked(false);
    ShowGifControls();
    showing_ = false;
  }
  // Emitted only when the stored size actually changed.
  emit WindowSizeChanged();
}

}  // namespace klondar::table
