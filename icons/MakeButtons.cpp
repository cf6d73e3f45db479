/*
 * Builds the button maker's window and runs its drag, settings and output. A press on the surface,
 * when the draw button has armed it, starts a drag that moves one corner of the button rectangle
 * under an inverting rubber band, and the release paints the button. Every setting writes into the
 * inherited ButtonState and calls Refresh, and FormPaint repaints the button from that state while
 * ButtonDrawn is set. Colours come back from the 24-bit window through the shared state: a pending
 * flag is set here and read at the next FormPaint. The clipboard and file outputs build an image
 * from the same state through GetTheImage.
 */
#include "icons/MakeButtons.h"

#include <QHideEvent>
#include <stdexcept>

#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "icons/button_glyphs.h"
#include "images/image_writer.h"
#include "images/output_name.h"
#include "platform/services.h"

using namespace platform;

// Cleared by the destructor only while it still points at the window being destroyed.
TfoEButtons* foEButtons = nullptr;

namespace {
constexpr int kSmallestSide = 12;  // the resize buttons stop above this width or height

// Tool buttons are 23 x 22, and they take the focus from the keyboard as well as the mouse. With
// toggle set they stay down until pressed again, and isChecked gives their state.
QToolButton* MakeToolButton(QWidget* parent, int x, int y, ButtonGlyph glyph, const QString& hint,
                            bool toggle = false) {
  auto* button = new QToolButton(parent);
  button->setGeometry(x, y, 23, 22);
  button->setIcon(MakeButtonGlyph(glyph));
  button->setToolTip(hint);
  button->setCheckable(toggle);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// The position runs from 0 to max and wraps at both ends, so the shape and bevel choices cycle
// round.
UpDown* MakeWrappingUpDown(QWidget* parent, int x, int y, int max, const QString& hint) {
  auto* upDown = new UpDown(parent, x, y, 15, 22, hint);
  upDown->Min = 0;
  upDown->Max = max;
  upDown->Increment = -1;
  upDown->Wrap = true;
  return upDown;
}
}  // namespace

// The widgets are built, placed and connected first, and FormCreate runs last because it writes
// into them.
TfoEButtons::TfoEButtons() : Form(QStringLiteral("Create buttons"), 640, 480) {
  RegisterWindow(WindowId::Buttons, this);

  // The tools; presses on the panel and the advice never start a drag on the surface.
  paESelections = MakePanel(this, 0, 0, 360, 51);
  paESelections->setAttribute(Qt::WA_NoMousePropagation);
  QWidget* p = paESelections;
  sbEDraw = MakeToolButton(p, 3, 3, ButtonGlyph::Draw,
                           QStringLiteral("Click to draw a button - move cursor to drawing surface "
                                          "below, click and drag mouse to form shape"),
                           true);
  bbEPaintForm =
      MakeToolButton(p, 27, 3, ButtonGlyph::PaintForm, QStringLiteral("Paint background form"));
  ebEShape = MakeEdit(p, 54, 3, 104, 22, true);
  ebEShape->setToolTip(QStringLiteral("Button shape"));
  // Shape positions index ShapeNames, so the top of the range is kShapeCount - 1.
  udEShapes = MakeWrappingUpDown(p, 158, 3, kShapeCount - 1, QStringLiteral("Change button shape"));
  edEBevel = MakeEdit(p, 178, 3, 20, 22, true);
  edEBevel->setToolTip(QStringLiteral("Bevel width"));
  udEBevel = MakeWrappingUpDown(p, 198, 3, kMaxBevel, QStringLiteral("Select bevel width"));
  paEColour = new QFrame(p);
  paEColour->setGeometry(219, 4, 20, 20);
  paEColour->setFrameStyle(QFrame::Box | QFrame::Plain);
  paEColour->setToolTip(QStringLiteral("Current button colour"));
  bbEColour =
      MakeToolButton(p, 241, 3, ButtonGlyph::Colour, QStringLiteral("Select button colour"));
  bbEClipboard =
      MakeToolButton(p, 270, 3, ButtonGlyph::Clipboard, QStringLiteral("Copy image to clipboard"));
  bbEToFile = MakeToolButton(p, 294, 3, ButtonGlyph::ToFile, QStringLiteral("Copy image to file"));
  edEText = MakeEdit(p, 3, 27, 155, 22);
  edEText->setToolTip(QStringLiteral("Text to display on button"));
  bbEFont = MakeToolButton(p, 162, 27, ButtonGlyph::Font, QStringLiteral("Select font"));
  bbEIn = MakeToolButton(p, 191, 27, ButtonGlyph::In, QStringLiteral("Reduce button image width"));
  bbEOut =
      MakeToolButton(p, 215, 27, ButtonGlyph::Out, QStringLiteral("Increase button image width"));
  bbEDown =
      MakeToolButton(p, 239, 27, ButtonGlyph::Down, QStringLiteral("Decrease button image height"));
  bbEUp =
      MakeToolButton(p, 263, 27, ButtonGlyph::Up, QStringLiteral("Increase button image height"));
  sbEUpDown = MakeToolButton(p, 294, 27, ButtonGlyph::RaisedPressed,
                             QStringLiteral("Show button as raised/pressed"), true);
  sbEShade = MakeToolButton(p, 318, 27, ButtonGlyph::LightDark,
                            QStringLiteral("Select light/dark bevel"), true);

  foEMenu = MakeButton(this, QStringLiteral("Main menu"), 368, 3, 75, 22);
  foEQuit = MakeButton(this, QStringLiteral("Quit"), 368, 27, 75, 22);
  Convert = MakeWrappedLabel(
      this,
      QStringLiteral("For a transparent background, use a conversion program to change image to a "
                     ".png or .gif format. Or make this background match your HTML background."),
      450, 2, 178, 62);
  UseSmallerFont(Convert);
  Convert->setAttribute(Qt::WA_NoMousePropagation);

  // The font dialog opens on the default button font and leaves it unchanged until the user picks
  // another.
  fdEFont.font = ButtonState::DefaultButtonFont();
  sdEButtonBMP.request.defaultExt = QStringLiteral("bmp");
  sdEButtonBMP.request.filter = QStringLiteral("Bitmap image ( *.bmp)|*.bmp");
  // The save dialog asks nothing when the chosen name already exists.
  sdEButtonBMP.request.overwritePrompt = false;

  connect(sbEDraw, &QToolButton::clicked, this, &TfoEButtons::sbEDrawClick);
  connect(bbEPaintForm, &QToolButton::clicked, this, &TfoEButtons::bbEPaintFormClick);
  // Which arrow was pressed does not matter: each handler reads the new Position() itself.
  udEShapes->OnClick = [this](UpDown::Arrow) { udEShapesClick(); };
  udEBevel->OnClick = [this](UpDown::Arrow) { udEBevelClick(); };
  connect(edEText, &QLineEdit::textChanged, this, &TfoEButtons::edETextChange);
  connect(bbEFont, &QToolButton::clicked, this, &TfoEButtons::bbEFontClick);
  connect(bbEClipboard, &QToolButton::clicked, this, &TfoEButtons::bbEClipboardClick);
  connect(bbEToFile, &QToolButton::clicked, this, &TfoEButtons::bbEToFileClick);
  connect(bbEColour, &QToolButton::clicked, this, &TfoEButtons::bbEColourClick);
  connect(bbEIn, &QToolButton::clicked, this, &TfoEButtons::bbEInClick);
  connect(bbEOut, &QToolButton::clicked, this, &TfoEButtons::bbEOutClick);
  connect(bbEDown, &QToolButton::clicked, this, &TfoEButtons::bbEDownClick);
  connect(bbEUp, &QToolButton::clicked, this, &TfoEButtons::bbEUpClick);
  connect(sbEUpDown, &QToolButton::clicked, this, &TfoEButtons::sbEUpDownClick);
  connect(sbEShade, &QToolButton::clicked, this, &TfoEButtons::sbEShadeClick);
  connect(foEMenu, &QPushButton::clicked, this, &TfoEButtons::foEMenuClick);
  connect(foEQuit, &QPushButton::clicked, this, &TfoEButtons::foEQuitClick);
  FormCreate();
}

TfoEButtons::~TfoEButtons() {
  if (foEButtons == this) foEButtons = nullptr;
}

// Assigning a default ButtonState resets every inherited button setting at once. The widgets are
// then set to match it, so the controls and the state start equal.
void TfoEButtons::FormCreate() {
  SetColor(kWindowColour);
  static_cast<ButtonState&>(*this) = ButtonState();
  udEShapes->SetPosition(ButtonShape);
  ebEShape->setText(QString::fromLatin1(ShapeNames[ButtonShape]));
  ButtonDragging = false;
  DrawArmed = false;
  SetWidgetColour(paEColour, ButtonColour);
  udEBevel->SetPosition(ButtonBevel);
  edEBevel->setText(QString::number(ButtonBevel));
  ButtonColourPending = false;
  BackgroundColourPending = false;
  ButtonDrawn = false;
  // Checked means pressed or dark, the reverse of ButtonRaised and LightBevel.
  sbEUpDown->setChecked(!ButtonRaised);
  sbEShade->setChecked(!LightBevel);
}

// The leading :: calls the free painting function with this window's state and the current text,
// not this member.
void TfoEButtons::PaintButton() { ::PaintButton(canvas(), *this, edEText->text()); }

// The button colour and the window colour both come from SharedForeHex, the foreground that the
// 24-bit window published. The background fill comes before PaintButton, so the button lands on
// the new colour.
void TfoEButtons::FormPaint() {
  if (ButtonColourPending) {
    ButtonColour = ColourTextToValue(SharedForeHex);
    ButtonColourPending = false;
  }
  if (BackgroundColourPending) {
    SetColor(ColourTextToValue(SharedForeHex));
    BackgroundColourPending = false;
    // The surface was erased in the old colour.
    canvas().brush = Brush{Color(), BrushStyle::Solid};
    canvas().FillRect(0, 0, ClientWidth(), ClientHeight());
  }
  SetWidgetColour(paEColour, ButtonColour);
  if (ButtonDrawn) PaintButton();
  // The repaint after coming back marks the colour request as answered.
  ColourRequest = false;
  // A repaint during a drag (a setting changed from the keyboard) erased the rubber band: it is
  // drawn again, so that the next move removes it and does not draw a phantom one.
  if (ButtonDragging) DrawRubberBand(canvas(), *this);
}

// Only an armed surface starts a drag. Both corners start at the press point, so the first rubber
// band has no size.
void TfoEButtons::FormMouseDown(MouseButton, int x, int y) {
  // A second mouse button pressed during a drag does not start another.
  if (!DrawArmed || ButtonDragging) return;
  ButtonX1 = ButtonX2 = x;
  ButtonY1 = ButtonY2 = y;
  // The window keeps the mouse until the release, wherever it goes; the rubber band draws with
  // the inverting pen.
  ButtonDragging = true;
}

// Drawing the band again with the inverting pen removes it. The old band is therefore drawn, the
// corner moved, and the new band drawn. A move that does not change the corner is ignored, because
// drawing it again would only make the band flicker.
void TfoEButtons::FormMouseMove(int x, int y) {
  if (!ButtonDragging || (x == ButtonX2 && y == ButtonY2)) return;
  DrawRubberBand(canvas(), *this);
  MoveDragCorner(*this, x, y);
  DrawRubberBand(canvas(), *this);
}

// One drag draws one button: the draw button is released and disarmed. ButtonDrawn makes later
// repaints draw the button again.
void TfoEButtons::FormMouseUp(MouseButton, int, int) {
  if (!ButtonDragging) return;
  ButtonDragging = false;
  DrawArmed = false;
  sbEDraw->setChecked(false);
  setCursor(Qt::ArrowCursor);
  PaintButton();
  ButtonDrawn = true;
}

// Drawing the band a second time with the inverting pen erases it, and no button is painted.
void TfoEButtons::CancelDrag() {
  if (!ButtonDragging) return;
  DrawRubberBand(canvas(), *this);
  ButtonDragging = false;
}

void TfoEButtons::hideEvent(QHideEvent* event) {
  // A window hidden during a drag never sees its release.
  CancelDrag();
  Form::hideEvent(event);
}

// Any drag in progress is cancelled before the mode changes. Arming clears ButtonDrawn, so the
// Refresh erases the old button.
void TfoEButtons::sbEDrawClick() {
  CancelDrag();
  if (sbEDraw->isChecked()) {
    setCursor(Qt::CrossCursor);
    DrawArmed = true;
    ButtonDrawn = false;
    Refresh();
  } else {
    // Releasing the draw button disarms it, as the button now shows; the button stays.
    DrawArmed = false;
    setCursor(Qt::ArrowCursor);
  }
}

// A new shape erases the drawn button, and the user drags a new one.
void TfoEButtons::udEShapesClick() {
  ButtonDrawn = false;
  ButtonShape = udEShapes->Position();
  ebEShape->setText(QString::fromLatin1(ShapeNames[ButtonShape]));
  Refresh();
}

void TfoEButtons::udEBevelClick() {
  ButtonBevel = udEBevel->Position();
  edEBevel->setText(QString::number(ButtonBevel));
  Refresh();
}

// Checked shows the button pressed.
void TfoEButtons::sbEUpDownClick() {
  ButtonRaised = !sbEUpDown->isChecked();
  Refresh();
}

void TfoEButtons::sbEShadeClick() {
  LightBevel = !sbEShade->isChecked();
  Refresh();
}

void TfoEButtons::edETextChange() { Refresh(); }

void TfoEButtons::bbEFontClick() {
  // After Cancel the dialog keeps its last font, which is taken all the same.
  fdEFont.Execute();
  ButtonTextFont = fdEFont.font;
  Refresh();
}

// ReturnTarget makes the 24-bit window's Return come back to this window.
void TfoEButtons::RequestColour() {
  ReturnTarget = kReturnToButtons;
  SwitchTo(WindowId::All);
  ColourRequest = true;
}

// The pending flag turns the fetched colour into ButtonColour at this window's next paint.
void TfoEButtons::bbEColourClick() {
  RequestColour();
  ButtonColourPending = true;
}

// The fetched colour becomes the whole window's background at its next paint.
void TfoEButtons::bbEPaintFormClick() {
  BackgroundColourPending = true;
  RequestColour();
}

// One pixel more or less across (dx) or down (dy), the left and top corner staying; circle and
// square change both together. Shrinking stops once that side is 12 pixels or less.
void TfoEButtons::ResizeBy(int dx, int dy) {
  // A resize across measures the width; one down measures the height. With the width at 13, a
  // Reduce press gives 12, and the next press changes nothing because 12 is not above 12. Growing
  // has no limit. For shapes that KeepsSquare, both corners move by the same step.
  const int side = dx != 0 ? ButtonX2 - ButtonX1 : ButtonY2 - ButtonY1;
  const int step = dx + dy;
  if (step > 0 || side > kSmallestSide) {
    if (dx != 0 || KeepsSquare(ButtonShape)) ButtonX2 += step;
    if (dy != 0 || KeepsSquare(ButtonShape)) ButtonY2 += step;
  }
  Refresh();
}

void TfoEButtons::bbEInClick() { ResizeBy(-1, 0); }
void TfoEButtons::bbEOutClick() { ResizeBy(1, 0); }
void TfoEButtons::bbEDownClick() { ResizeBy(0, -1); }
void TfoEButtons::bbEUpClick() { ResizeBy(0, 1); }

// A null image is turned into bad_alloc, so the guarded caller reports a failure and does not go
// on to copy an empty image.
void TfoEButtons::GetTheImage() {
  ButtonBitmap = ButtonImage(*this, edEText->text(), Color(), ButtonDrawn);
  if (ButtonBitmap.isNull()) throw std::bad_alloc();
}

void TfoEButtons::bbEClipboardClick() {
  RunGuarded(this, [this] {
    GetTheImage();
    // The image is released straight after the copy, so it is only held while it is being used.
    clipboard().SetImage(ButtonBitmap);
    ButtonBitmap = QImage();
  });
}

// The extension is checked before any image is made, and a refused name leaves the window
// unchanged.
void TfoEButtons::bbEToFileClick() {
  if (!sdEButtonBMP.Execute()) return;
  const QString path = sdEButtonBMP.fileName;
  if (!ExtensionRuleAccepts(path)) {
    ShowMessage(this, path, QStringLiteral("Invalid file extension"));
    return;
  }
  RunGuarded(this, [&] {
    GetTheImage();
    // A PNG button stands on nothing: what lies outside its shape is transparent.
    if (FormatForName(path) == ImageFileFormat::Png) {
      // The image from GetTheImage is replaced by the transparent one, made from the same state
      // and colour.
      ButtonBitmap = TransparentButtonImage(*this, edEText->text(), Color(), ButtonDrawn);
      if (ButtonBitmap.isNull()) throw std::bad_alloc();
    }
    const WriteResult written = WriteImageFile(ButtonBitmap, path);
    // The image is released before any error is thrown, so a failed write does not keep it.
    ButtonBitmap = QImage();
    // The write's reason becomes the exception's message, for RunGuarded to report.
    if (!written) throw std::runtime_error(written.reason.toStdString());
  });
}

void TfoEButtons::foEMenuClick() { SwitchTo(WindowId::Start); }

void TfoEButtons::foEQuitClick() { Terminate(); }
