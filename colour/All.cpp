/*
 * The 24-bit colour window keeps a foreground and a background colour and lets the user set each
 * one through scroll bars, decimal boxes, hex pair boxes, a six-digit hex box, a palette click, a
 * snap to a browser colour or a colour dialog. Each panel is a ColourPanel that points at shared
 * globals (hex text plus three channels) and at its controls. Every input goes through a commit
 * helper, then TakeChannel or SetPanelColour, then RefreshPanel, and ends in PaintSamples, which
 * paints the samples and copies both hex texts into SharedForeHex and SharedBackHex. FormPaint
 * reads those back when ForeChanged or BackChanged is set. The constructor must build the panels
 * before it fills fore_ and back_ and calls FormCreate.
 */
#include "colour/All.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "colour/browser_snap.h"
#include "colour/colour_text.h"
#include "colour/palette.h"
#include "platform/services.h"

using namespace platform;

// Cleared by the destructor only while it still names this window, so a newer window's pointer is
// never wiped.
Tfo2all* fo2all = nullptr;

// The colour state shared with other windows. The hex text holds two digits per channel in red,
// green, blue order, which TakeChannel relies on when it replaces a pair. It starts as white on
// black, and FormCreate sets it back to that.
QString ForeHex = QStringLiteral("FFFFFF");
int ForeRed = 255, ForeGreen = 255, ForeBlue = 255;
QString BackHex = QStringLiteral("000000");
int BackRed = 0, BackGreen = 0, BackBlue = 0;

namespace {

// The Return button's caption. The timer blinks it and EndRequest restores it.
const QString kReturnCaption = QStringLiteral("Return");
// Carriage return, the only key MoveFocusOnEnter acts on.
constexpr QChar kEnter = QChar(13);

// Positions inside a panel (300 x 112).
constexpr int kRowTop[3] = {22, 44, 66};
// Columns inside a panel. The scroll bar spans 46 to 158, the decimal box 166 to 202, the pair 210
// to 238 and the side buttons 246 to 294, all within the panel's 300 width.
constexpr int kScrollLeft = 46, kScrollWidth = 112;
constexpr int kDecimalLeft = 166, kDecimalWidth = 36;
constexpr int kPairLeft = 210, kPairWidth = 28;
constexpr int kValueTop = 88, kValueWidth = 60;
constexpr int kSideLeft = 246, kSideWidth = 48;

}  // namespace

Tfo2all::Tfo2all()
    : Form(QStringLiteral("24 bit Colours - 16,777,216 colours"), 624, 452), co2Colour(this) {
  RegisterWindow(WindowId::All, this);
  setFont(Font{}.ToQFont());  // the window's font, for its controls as for its drawing
  pa2fore = BuildPanel(12, QStringLiteral("Foreground"), true);
  pa2back = BuildPanel(132, QStringLiteral("Background"), false);

  bu2ToNames = MakeButton(this, QStringLiteral("HTML "), 260, 253, 50, 20,
                          QStringLiteral("To HTML colour names screen"));
  bu2Navigator = MakeButton(this, QStringLiteral("Browsers"), 260, 281, 50, 20,
                            QStringLiteral("Browsers colour palettes"));
  bu2Picker = MakeButton(this, QStringLiteral("Screen"), 260, 309, 50, 20,
                         QStringLiteral("Select colours directly from screen"));
  bu2Special = MakeButton(this, QStringLiteral("Menu"), 260, 337, 50, 20,
                          QStringLiteral("Return to main menu"));
  bu2Icons = MakeButton(this, kReturnCaption, 260, 365, 50, 20,
                        QStringLiteral("Return to working option"));
  bu2Quit = MakeButton(this, QStringLiteral("Quit"), 260, 393, 50, 20);
  la2warning = MakeWrappedLabel(
      this,
      QStringLiteral(
          "These colours may be dithered if the video display palette is configured for 256 colours"),
      30, 398, 220, 26);
  connect(bu2ToNames, &QPushButton::clicked, this, &Tfo2all::bu2ToNamesClick);
  connect(bu2Navigator, &QPushButton::clicked, this, &Tfo2all::bu2NavigatorClick);
  connect(bu2Picker, &QPushButton::clicked, this, &Tfo2all::bu2PickerClick);
  connect(bu2Special, &QPushButton::clicked, this, &Tfo2all::bu2MainMenu);
  connect(bu2Icons, &QPushButton::clicked, this, &Tfo2all::bu2IconsClick);
  connect(bu2Quit, &QPushButton::clicked, this, &Tfo2all::bu2QuitClick);
  bu2Quit->installEventFilter(this);

  // Blinks the Return caption once a second while ColourRequest is set. FormPaint starts and stops
  // it.
  ti2timer = new QTimer(this);
  ti2timer->setInterval(1000);
  connect(ti2timer, &QTimer::timeout, this, &Tfo2all::ti2timerTimer);

  // These take copies of the control pointers, so they must come after the BuildPanel calls that
  // fill those members.
  fore_ = {&ForeHex,
           {&ForeRed, &ForeGreen, &ForeBlue},
           {sc2ForeRed, sc2ForeGreen, sc2ForeBlue},
           {ed2ForeRedDecimal, ed2ForeGreenDecimal, ed2ForeBlueDecimal},
           {ed2ForeRedHex, ed2ForeGreenHex, ed2ForeBlueHex},
           ed2ForeHexValue};
  back_ = {&BackHex,
           {&BackRed, &BackGreen, &BackBlue},
           {sc2BackRed, sc2BackGreen, sc2BackBlue},
           {ed2BackRedDecimal, ed2BackGreenDecimal, ed2BackBlueDecimal},
           {ed2BackRedHex, ed2BackGreenHex, ed2BackBlueHex},
           ed2BackHexValue};

  // Scroll bars report every change of position, whether the user or the program moved
  // them; setting the position a bar already has reports nothing.
  connect(sc2ForeRed, &QScrollBar::valueChanged, this, &Tfo2all::sc2ForeRedChange);
  connect(sc2ForeGreen, &QScrollBar::valueChanged, this, &Tfo2all::sc2ForeGreenChange);
  connect(sc2ForeBlue, &QScrollBar::valueChanged, this, &Tfo2all::sc2ForeBlueChange);
  connect(sc2BackRed, &QScrollBar::valueChanged, this, &Tfo2all::sc2BackRedChange);
  connect(sc2BackGreen, &QScrollBar::valueChanged, this, &Tfo2all::sc2BackGreenChange);
  connect(sc2BackBlue, &QScrollBar::valueChanged, this, &Tfo2all::sc2BackBlueChange);

  // Each box calls its hook when it loses focus. The commit helpers then check IsRealExit, so an
  // exit caused by Refuse moving the focus commits nothing.
  ed2ForeRedDecimal->OnExit = [this] { ed2ForeRedDecimalExit(); };
  ed2ForeGreenDecimal->OnExit = [this] { ed2ForeGreenDecimalExit(); };
  ed2ForeBlueDecimal->OnExit = [this] { ed2ForeBlueDecimalExit(); };
  ed2BackRedDecimal->OnExit = [this] { ed2BackRedDecimalExit(); };
  ed2BackGreenDecimal->OnExit = [this] { ed2BackGreenDecimalExit(); };
  ed2BackBlueDecimal->OnExit = [this] { ed2BackBlueDecimalExit(); };
  ed2ForeRedHex->OnExit = [this] { ed2ForeRedHexExit(); };
  ed2ForeGreenHex->OnExit = [this] { ed2ForeGreenHexExit(); };
  ed2ForeBlueHex->OnExit = [this] { ed2ForeBlueHexExit(); };
  ed2BackRedHex->OnExit = [this] { ed2BackRedHexExit(); };
  ed2BackGreenHex->OnExit = [this] { ed2BackGreenHexExit(); };
  ed2BackBlueHex->OnExit = [this] { ed2BackBlueHexExit(); };
  ed2ForeHexValue->OnExit = [this] { ed2ForeHexValueExit(); };
  ed2BackHexValue->OnExit = [this] { ed2BackHexValueExit(); };

  // A hook returns true only for Enter, which moves the focus on. Each row of boxes forms a ring:
  // fore red to green to blue, then back red, green, blue, and back to fore red. The two hex value
  // boxes swap with each other.
  ed2ForeRedDecimal->OnKeyPress = [this](QChar k) { return ed2ForeRedDecimalKeyPress(k); };
  ed2ForeGreenDecimal->OnKeyPress = [this](QChar k) { return ed2ForeGreenDecimalKeyPress(k); };
  ed2ForeBlueDecimal->OnKeyPress = [this](QChar k) { return ed2ForeBlueDecimalKeyPress(k); };
  ed2BackRedDecimal->OnKeyPress = [this](QChar k) { return ed2BackRedDecimalKeyPress(k); };
  ed2BackGreenDecimal->OnKeyPress = [this](QChar k) { return ed2BackGreenDecimalKeyPress(k); };
  ed2BackBlueDecimal->OnKeyPress = [this](QChar k) { return ed2BackBlueDecimalKeyPress(k); };
  ed2ForeRedHex->OnKeyPress = [this](QChar k) { return ed2ForeRedHexKeyPress(k); };
  ed2ForeGreenHex->OnKeyPress = [this](QChar k) { return ed2ForeGreenHexKeyPress(k); };
  ed2ForeBlueHex->OnKeyPress = [this](QChar k) { return ed2ForeBlueHexKeyPress(k); };
  ed2BackRedHex->OnKeyPress = [this](QChar k) { return ed2BackRedHexKeyPress(k); };
  ed2BackGreenHex->OnKeyPress = [this](QChar k) { return ed2BackGreenHexKeyPress(k); };
  ed2BackBlueHex->OnKeyPress = [this](QChar k) { return ed2BackBlueHexKeyPress(k); };
  ed2ForeHexValue->OnKeyPress = [this](QChar k) { return ed2ForeHexValueKeyPress(k); };
  ed2BackHexValue->OnKeyPress = [this](QChar k) { return ed2BackHexValueKeyPress(k); };

  connect(bb2ForeHexCopy, &QToolButton::clicked, this, &Tfo2all::bb2ForeHexCopyClick);
  connect(bb2BackHexCopy, &QToolButton::clicked, this, &Tfo2all::bb2BackHexCopyClick);
  connect(bu2ForeNavigator, &QPushButton::clicked, this, &Tfo2all::bu2ForeNavigatorClick);
  connect(bu2BackNavgator, &QPushButton::clicked, this, &Tfo2all::bu2BackNavgatorClick);
  connect(bu2ForeHue, &QPushButton::clicked, this, &Tfo2all::bu2ForeHueClick);
  connect(bu2BackHue, &QPushButton::clicked, this, &Tfo2all::bu2BackHueClick);

  // Runs last, once every control and both ColourPanel records exist, because it writes through
  // them.
  FormCreate();
}

Tfo2all::~Tfo2all() {
  if (fo2all == this) fo2all = nullptr;
}

// Builds one 300 x 112 panel at the given height, with row i at kRowTop[i]. The same controls are
// made for both sides and then handed to the fore or back members.
QFrame* Tfo2all::BuildPanel(int top, const QString& heading, bool fore) {
  QFrame* panel = MakePanel(this, 16, top, 300, 112);

  const QString side = fore ? QStringLiteral("foreground") : QStringLiteral("background");
  QLabel* headingLabel = MakeLabel(panel, heading, 8, 5);
  QLabel* decimalLabel = MakeLabel(panel, QStringLiteral("Decimal"), kDecimalLeft, 5);
  QLabel* hexLabel = MakeLabel(panel, QStringLiteral("Hex."), kPairLeft, 5);
  const QString channelNames[3] = {QStringLiteral("Red"), QStringLiteral("Green"),
                                   QStringLiteral("Blue")};
  QLabel* channelLabels[3];
  QScrollBar* bars[3];
  Edit* decimals[3];
  Edit* pairs[3];
  for (int i = 0; i < 3; ++i) {
    const int y = kRowTop[i];
    channelLabels[i] = MakeLabel(panel, channelNames[i], 8, y + 3);
    bars[i] = new QScrollBar(Qt::Horizontal, panel);
    bars[i]->setGeometry(kScrollLeft, y + 2, kScrollWidth, 16);
    // Range 0 to 255 with page step 1, so a click in the trough moves the value by one, like an
    // arrow.
    bars[i]->setRange(0, 255);
    bars[i]->setSingleStep(1);
    bars[i]->setPageStep(1);
    // Reached with Tab and moved with the arrow keys; a click leaves the focus where it is.
    bars[i]->setFocusPolicy(Qt::TabFocus);
    decimals[i] = MakeEdit(panel, kDecimalLeft, y, kDecimalWidth, 20);
    // Three characters still allow 256 to 999; DecimalCommit refuses those.
    decimals[i]->setMaxLength(3);
    pairs[i] = MakeEdit(panel, kPairLeft, y, kPairWidth, 20);
    pairs[i]->setMaxLength(2);
    pairs[i]->SetUpperCase(true);
  }
  QLabel* valueLabel = MakeLabel(panel, QStringLiteral("Hex. value"), 100, kValueTop + 3);
  Edit* value = MakeEdit(panel, kDecimalLeft, kValueTop, kValueWidth, 20);
  value->SetColourCode(6);
  QToolButton* copy = MakeCopyButton(panel, kDecimalLeft + kValueWidth + 4, kValueTop - 1,
                                     QStringLiteral("Copy %1 value to clipboard").arg(side), 22);
  QPushButton* browser =
      MakeButton(panel, QStringLiteral("Browser"), kSideLeft, kRowTop[0], kSideWidth, 20,
                 fore ? QStringLiteral("Convert to nearest undithered Netscape Navigator colour")
                      : QStringLiteral("Convert to nearest undithered  Netscape Navigator colour"));
  QPushButton* hue = MakeButton(panel, QStringLiteral("HSL"), kSideLeft, kRowTop[1], kSideWidth, 20,
                                QStringLiteral("Alter hue, saturation and luminosity"));

  // The member names differ per side, so the shared locals are assigned in two branches;
  // ColourPanel then reaches them without regard to side.
  if (fore) {
    la2fore = headingLabel;
    la2ForeRedDecimal = decimalLabel;
    la2ForeHex = hexLabel;
    la2ForeValue = valueLabel;
    la2ForeRed = channelLabels[0];
    la2ForeGreen = channelLabels[1];
    la2ForeBlue = channelLabels[2];
    sc2ForeRed = bars[0];
    sc2ForeGreen = bars[1];
    sc2ForeBlue = bars[2];
    ed2ForeRedDecimal = decimals[0];
    ed2ForeGreenDecimal = decimals[1];
    ed2ForeBlueDecimal = decimals[2];
    ed2ForeRedHex = pairs[0];
    ed2ForeGreenHex = pairs[1];
    ed2ForeBlueHex = pairs[2];
    ed2ForeHexValue = value;
    bb2ForeHexCopy = copy;
    bu2ForeNavigator = browser;
    bu2ForeHue = hue;
  } else {
    la2back = headingLabel;
    la2BackRedDecimal = decimalLabel;
    la2BackHex = hexLabel;
    la2BackValue = valueLabel;
    la2BackRed = channelLabels[0];
    la2BackGreen = channelLabels[1];
    la2BackBlue = channelLabels[2];
    sc2BackRed = bars[0];
    sc2BackGreen = bars[1];
    sc2BackBlue = bars[2];
    ed2BackRedDecimal = decimals[0];
    ed2BackGreenDecimal = decimals[1];
    ed2BackBlueDecimal = decimals[2];
    ed2BackRedHex = pairs[0];
    ed2BackGreenHex = pairs[1];
    ed2BackBlueHex = pairs[2];
    ed2BackHexValue = value;
    bb2BackHexCopy = copy;
    bu2BackNavgator = browser;
    bu2BackHue = hue;
  }
  return panel;
}

// The colours start afresh with every creation of the window, so a new set of windows
// never sees the colours of an earlier one.
void Tfo2all::FormCreate() {
  SetColor(kWindowColour);
  ForeHex = QStringLiteral("FFFFFF");
  ForeRed = ForeGreen = ForeBlue = 255;
  BackHex = QStringLiteral("000000");
  BackRed = BackGreen = BackBlue = 0;
  ColourRequest = false;
  // The controls take the start values quietly: nothing is painted or published yet.
  const QSignalBlocker quiet[] = {QSignalBlocker(sc2ForeRed),   QSignalBlocker(sc2ForeGreen),
                                  QSignalBlocker(sc2ForeBlue),  QSignalBlocker(sc2BackRed),
                                  QSignalBlocker(sc2BackGreen), QSignalBlocker(sc2BackBlue)};
  RefreshPanel(fore_);
  RefreshPanel(back_);
  // ColourRequest was just cleared, so the Return button starts hidden.
  bu2Icons->hide();
}

// First it takes any colour another window has published. The text is split and joined again, so
// ForeHex ends in the joined form with channels that match it. The bars are not blocked here: a
// bar that moves to a newly taken channel reports it, and ScrollCommit writes that same channel
// back and repaints the samples.
void Tfo2all::FormPaint() {
  if (ForeChanged) {
    ForeChanged = false;
    const SplitColour s = SplitColourText(SharedForeHex);
    ForeRed = s.red;
    ForeGreen = s.green;
    ForeBlue = s.blue;
    ForeHex = JoinColourText(s.red, s.green, s.blue);
  }
  if (BackChanged) {
    BackChanged = false;
    const SplitColour s = SplitColourText(SharedBackHex);
    BackRed = s.red;
    BackGreen = s.green;
    BackBlue = s.blue;
    BackHex = JoinColourText(s.red, s.green, s.blue);
  }
  RefreshPanel(fore_);
  RefreshPanel(back_);
  PaintSamples();
  PaintPalette();
  if (ColourRequest) {
    bu2Icons->show();
    // Started only when idle, because start() on a running QTimer restarts it and the blink would
    // lose its phase on every paint.
    if (!ti2timer->isActive()) ti2timer->start();
  } else {
    bu2Icons->hide();
    ti2timer->stop();
  }
}

void Tfo2all::FormClose() { Form::FormClose(); }

// Draws the background box (30,254 to 240,392) with a white 2-pixel pen, the two captions in the
// foreground colour on it, and the foreground block inside (60,284 to 210,362). It then publishes
// both hex texts. Every commit ends here, so every change is published at once.
void Tfo2all::PaintSamples() {
  Canvas& cv = canvas();
  const Brush savedBrush = cv.brush;
  const TColor foreColour = ColourTextToValue(ForeHex);

  cv.pen = Pen{kWhite, 2};
  cv.brush = Brush{ColourTextToValue(BackHex), BrushStyle::Solid};
  cv.Rectangle(30, 254, 240, 392);

  cv.font = Font{};
  cv.font.color = foreColour;
  // A clear brush lets the captions draw straight on the background colour with no box behind
  // them.
  cv.brush.style = BrushStyle::Clear;
  cv.TextOut(41, 260, QStringLiteral("Left click samples for foreground colour"));
  cv.TextOut(36, 372, QStringLiteral("Right click samples for background colour"));

  cv.font.color = kBlack;
  cv.brush = Brush{foreColour, BrushStyle::Solid};
  cv.FillRect(60, 284, 210, 362);
  cv.pen = Pen{};
  cv.brush = savedBrush;

  SharedForeHex = ForeHex;
  SharedBackHex = BackHex;
}

// Paints every palette cell with a black 1-pixel outline and then the labels. It restores only the
// brush style it found, not the whole brush.
void Tfo2all::PaintPalette() {
  Canvas& cv = canvas();
  const BrushStyle savedStyle = cv.brush.style;
  for (int c = 0; c < kPaletteColumns; ++c) {
    for (int r = 0; r < kPaletteRows; ++r) {
      const ChannelValues colour = PaletteCellColour(c, r);
      const CellRect cell = PaletteCellRect(c, r);
      cv.pen = Pen{kBlack, 1};
      cv.brush = Brush{RGBValue(colour.red, colour.green, colour.blue), BrushStyle::Solid};
      cv.Rectangle(cell.left, cell.top, cell.right, cell.bottom);
    }
  }
  cv.font = Font{};
  cv.brush = Brush{Color(), BrushStyle::Solid};
  for (const PaletteLabel& label : PaletteLabels()) {
    cv.font.color = label.colour;
    cv.TextOut(label.x, label.y, label.text);
  }
  cv.font.color = kBlack;
  cv.brush.style = savedStyle;
}

// A click outside the palette does nothing. A left click sets the foreground. Any other button
// sets the background. The cell's text goes into the value box and is then read back through
// SetPanelColour like typed text.
void Tfo2all::FormMouseDown(MouseButton button, int x, int y) {
  const std::optional<QString> cell = PaletteCellAt(x, y);
  if (!cell) return;
  ColourPanel& panel = button == MouseButton::Left ? fore_ : back_;
  panel.value->setText(*cell);
  SetPanelColour(panel, panel.value->text());
}

// ---- the panels -----------------------------------------------------------------------

void Tfo2all::RefreshPanel(ColourPanel& panel) {
  for (int i = 0; i < 3; ++i) {
    const int v = *panel.channel[i];
    panel.scroll[i]->setValue(v);
    panel.pair[i]->setText(ChannelPairText(v));
    panel.decimal[i]->setText(ChannelDecimalText(v));
  }
  panel.value->setText(*panel.hex);
}

// Stores the joined form of the text, not the raw input, so the hex text and the three channels
// always agree. It then refreshes every control and repaints.
void Tfo2all::SetPanelColour(ColourPanel& panel, const QString& colourText) {
  const SplitColour s = SplitColourText(colourText);
  *panel.hex = JoinColourText(s.red, s.green, s.blue);
  *panel.channel[0] = s.red;
  *panel.channel[1] = s.green;
  *panel.channel[2] = s.blue;
  RefreshPanel(panel);
  PaintSamples();
}

// The channel takes the value, and its pair replaces the channel's two digits of the hex
// text, which the hex value box shows.
void Tfo2all::TakeChannel(ColourPanel& panel, int channel, int v) {
  *panel.channel[channel] = v;
  panel.hex->replace(2 * channel, 2, ChannelPairText(v));
  panel.value->setText(*panel.hex);
}

// The bar is the source here, so only the other two boxes of that row are rewritten. The bar is
// not set again, which would report once more.
void Tfo2all::ScrollCommit(ColourPanel& panel, int channel) {
  const int v = panel.scroll[channel]->value();
  TakeChannel(panel, channel, v);
  panel.decimal[channel]->setText(ChannelDecimalText(v));
  panel.pair[channel]->setText(ChannelPairText(v));
  PaintSamples();
}

// Refused when the text is unreadable or outside 0 to 255. For example, "300" beeps and stays in
// the box, and nothing changes. An accepted value is rewritten in its display form.
void Tfo2all::DecimalCommit(ColourPanel& panel, int channel) {
  Edit* box = panel.decimal[channel];
  if (!IsRealExit(box)) return;
  const std::optional<long long> read = ReadDecimalText(box->text());
  if (!read || *read < 0 || *read > 255) return Refuse(box);
  const int v = int(*read);
  TakeChannel(panel, channel, v);
  panel.scroll[channel]->setValue(v);
  box->setText(ChannelDecimalText(v));
  panel.pair[channel]->setText(ChannelPairText(v));
  PaintSamples();
}

// Refused when unreadable or above 255. An accepted value moves the bar and the decimal box, and
// the pair box keeps what was typed.
void Tfo2all::PairCommit(ColourPanel& panel, int channel) {
  Edit* box = panel.pair[channel];
  if (!IsRealExit(box)) return;
  const std::optional<long long> read = ReadHexText(box->text());
  if (!read || *read > 255) return Refuse(box);
  const int v = int(*read);
  TakeChannel(panel, channel, v);
  panel.scroll[channel]->setValue(v);
  panel.decimal[channel]->setText(ChannelDecimalText(v));
  PaintSamples();
}

// Five digits get one leading zero, so "80FF0" becomes "080FF0". Four or fewer are still short
// after that one zero and are refused, as is any text that is not hex. Accepted text is
// upper-cased before it is stored.
void Tfo2all::HexValueCommit(ColourPanel& panel) {
  Edit* box = panel.value;
  if (!IsRealExit(box)) return;
  QString s = box->text();
  if (s.size() < 6) s.prepend(QLatin1Char('0'));
  if (s.size() != 6 || !ReadHexText(s)) return Refuse(box);
  SetPanelColour(panel, s.toUpper());
}

// Pressing the button has left the box, so a valid entry is committed and shown by now; a
// refused one has beeped and stays in the box, and is never copied.
void Tfo2all::CopyPanelValue(ColourPanel& panel) {
  if (panel.value->text() == *panel.hex) panel.value->CopyAll();
}

// The snapped text goes through SetPanelColour, so the controls and the samples follow it.
void Tfo2all::SnapPanel(ColourPanel& panel) {
  SetPanelColour(panel, SnapToBrowserColour(*panel.hex));
}

// Whether the user pressed OK or Cancel does not matter: after Cancel the dialog still
// holds the colour it was opened on.
void Tfo2all::AdjustPanelInDialog(ColourPanel& panel) {
  // The dialog opens on the panel's colour and writes its result back through SetPanelColour.
  // Cancel therefore rewrites the same colour.
  co2Colour.color = ColourTextToValue(*panel.hex);
  co2Colour.Execute();
  SetPanelColour(panel, ValueToColourText(co2Colour.color));
}

// Giving the focus back takes it from whichever box the user was moving to; that box's
// exit is not the user leaving it, so it commits nothing and can never refuse in turn and
// pull the focus away again. A hidden window keeps its focus where it is.
void Tfo2all::Refuse(Edit* box) {
  dialogs().Beep();
  // A refusal that comes during a refocus only beeps, so two boxes can never take the focus from
  // each other in a loop.
  if (refocusing_ || !isVisible()) return;
  refocusing_ = box;
  box->setFocus(Qt::OtherFocusReason);
  refocusing_ = nullptr;
}

// True when no refocus is under way, or when the exiting box is the one being refocused.
bool Tfo2all::IsRealExit(const Edit* box) const {
  return refocusing_ == nullptr || refocusing_ == box;
}

bool Tfo2all::MoveFocusOnEnter(QChar key, Edit* next) {
  if (key != kEnter) return false;
  next->setFocus(Qt::TabFocusReason);
  return true;
}

// ---- named handlers -------------------------------------------------------------------

void Tfo2all::sc2ForeRedChange() { ScrollCommit(fore_, 0); }
void Tfo2all::sc2ForeGreenChange() { ScrollCommit(fore_, 1); }
void Tfo2all::sc2ForeBlueChange() { ScrollCommit(fore_, 2); }
void Tfo2all::sc2BackRedChange() { ScrollCommit(back_, 0); }
void Tfo2all::sc2BackGreenChange() { ScrollCommit(back_, 1); }
void Tfo2all::sc2BackBlueChange() { ScrollCommit(back_, 2); }

void Tfo2all::ed2ForeRedDecimalExit() { DecimalCommit(fore_, 0); }
void Tfo2all::ed2ForeGreenDecimalExit() { DecimalCommit(fore_, 1); }
void Tfo2all::ed2ForeBlueDecimalExit() { DecimalCommit(fore_, 2); }
void Tfo2all::ed2BackRedDecimalExit() { DecimalCommit(back_, 0); }
void Tfo2all::ed2BackGreenDecimalExit() { DecimalCommit(back_, 1); }
void Tfo2all::ed2BackBlueDecimalExit() { DecimalCommit(back_, 2); }
void Tfo2all::ed2ForeRedHexExit() { PairCommit(fore_, 0); }
void Tfo2all::ed2ForeGreenHexExit() { PairCommit(fore_, 1); }
void Tfo2all::ed2ForeBlueHexExit() { PairCommit(fore_, 2); }
void Tfo2all::ed2BackRedHexExit() { PairCommit(back_, 0); }
void Tfo2all::ed2BackGreenHexExit() { PairCommit(back_, 1); }
void Tfo2all::ed2BackBlueHexExit() { PairCommit(back_, 2); }
void Tfo2all::ed2ForeHexValueExit() { HexValueCommit(fore_); }
void Tfo2all::ed2BackHexValueExit() { HexValueCommit(back_); }

bool Tfo2all::ed2ForeRedDecimalKeyPress(QChar k) {
  return MoveFocusOnEnter(k, ed2ForeGreenDecimal);
}
bool Tfo2all::ed2ForeGreenDecimalKeyPress(QChar k) {
  return MoveFocusOnEnter(k, ed2ForeBlueDecimal);
}
// The last foreground box leads to the background's red box.
bool Tfo2all::ed2ForeBlueDecimalKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2BackRedDecimal); }
bool Tfo2all::ed2BackRedDecimalKeyPress(QChar k) {
  return MoveFocusOnEnter(k, ed2BackGreenDecimal);
}
bool Tfo2all::ed2BackGreenDecimalKeyPress(QChar k) {
  return MoveFocusOnEnter(k, ed2BackBlueDecimal);
}
// The last background box wraps round to the foreground's red box.
bool Tfo2all::ed2BackBlueDecimalKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2ForeRedDecimal); }
bool Tfo2all::ed2ForeRedHexKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2ForeGreenHex); }
bool Tfo2all::ed2ForeGreenHexKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2ForeBlueHex); }
bool Tfo2all::ed2ForeBlueHexKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2BackRedHex); }
bool Tfo2all::ed2BackRedHexKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2BackGreenHex); }
bool Tfo2all::ed2BackGreenHexKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2BackBlueHex); }
bool Tfo2all::ed2BackBlueHexKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2ForeRedHex); }
bool Tfo2all::ed2ForeHexValueKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2BackHexValue); }
bool Tfo2all::ed2BackHexValueKeyPress(QChar k) { return MoveFocusOnEnter(k, ed2ForeHexValue); }

void Tfo2all::bb2ForeHexCopyClick() { CopyPanelValue(fore_); }
void Tfo2all::bb2BackHexCopyClick() { CopyPanelValue(back_); }
void Tfo2all::bu2ForeNavigatorClick() { SnapPanel(fore_); }
void Tfo2all::bu2BackNavgatorClick() { SnapPanel(back_); }
void Tfo2all::bu2ForeHueClick() { AdjustPanelInDialog(fore_); }
void Tfo2all::bu2BackHueClick() { AdjustPanelInDialog(back_); }

void Tfo2all::bu2ToNamesClick() { SwitchTo(WindowId::Names); }
void Tfo2all::bu2NavigatorClick() { SwitchTo(WindowId::Netscape); }
void Tfo2all::bu2PickerClick() { SwitchTo(WindowId::Picker); }

void Tfo2all::bu2MainMenu() {
  SwitchTo(WindowId::Start);
  // Leaving for the menu ends any pending colour request, so the Return button hides at the next
  // paint.
  EndRequest();
}

void Tfo2all::bu2IconsClick() {
  // Icons or Buttons when ReturnTarget names one of them. Any other value returns to the main
  // menu.
  WindowId target = WindowId::Start;
  if (ReturnTarget == kReturnToIcons)
    target = WindowId::Icons;
  else if (ReturnTarget == kReturnToButtons)
    target = WindowId::Buttons;
  SwitchTo(target);
  EndRequest();
}

// The caption goes back to "Return" so that the next request does not start blank.
void Tfo2all::EndRequest() {
  ColourRequest = false;
  ti2timer->stop();
  bu2Icons->setText(kReturnCaption);
}

void Tfo2all::bu2QuitClick() { Terminate(); }
void Tfo2all::bu2QuitKeyPress() { Terminate(); }

// The caption alternates between empty and "Return" on each tick, a two-second cycle. A tick
// arriving after the request has ended changes nothing.
void Tfo2all::ti2timerTimer() {
  if (!ColourRequest) return;
  bu2Icons->setText(bu2Icons->text().isEmpty() ? kReturnCaption : QString());
}

// Any character typed while "Quit" has the focus ends the program; Tab still moves on.
bool Tfo2all::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bu2Quit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys with no text, such as the arrows or Shift, pass on. Tab and Backtab pass even though
    // they carry text, so the focus can still leave.
    if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
      bu2QuitKeyPress();
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}
