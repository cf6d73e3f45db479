/*
 * Builds the main menu window: a large title, then a tab widget with five pages (About, Colours,
 * Images, Assorted, Alter Image). Each page is filled by placing buttons and their description
 * labels on a fixed pixel grid. The constructor also gives the shared colour state its start
 * values, which is why this window is created before any other. One table connects every button to
 * a member handler. Tool buttons call SwitchTo with a WindowId, every Quit button and the close
 * box call Terminate, and the two quick tools run a dialog and copy its result through a hidden
 * edit.
 */
#include "app/Startform.h"

#include <QFont>

#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "platform/services.h"

using namespace platform;

// Set when the windows are created and used by main to show the menu; it stays null until then.
Tfo1Start* fo1Start = nullptr;

// Shown read-only on the About page, converted with QString::fromUtf8.
const char* const kAboutNotice =
    "Tessary is free to use and to copy. You may give copies to others, as long as you "
    "pass it on whole and unchanged and ask nothing for it.\n\n"
    "Tessary is provided as it is, without warranty of any kind, express or implied, "
    "including fitness for a particular purpose. In no event shall its makers be liable "
    "for any damage or loss, of data or otherwise, arising from its use or from being "
    "unable to use it.\n\n"
    "Contact: report problems and suggestions on the project's issue tracker.";

namespace {

constexpr int kButtonX = 16;
constexpr int kDescriptionX = 128;
// Vertical step between tool rows: row 0 sits at y 14, and row 4 at 14 + 4 * 36 = 158.
constexpr int kRowHeight = 36;
constexpr int kFirstRow = 14;
// Every page puts its Quit button at this same spot, and the hidden quick edits share its y.
constexpr int kQuitX = 400;
constexpr int kQuitY = 232;

// Creates a blank page in the window colour and appends it as the next tab; addTab reparents the
// page to the tab widget, which then owns it.
QWidget* NewPage(QTabWidget* tabs, const QString& caption) {
  auto* page = new QWidget;
  SetWidgetColour(page, kWindowColour);
  tabs->addTab(page, caption);
  return page;
}

// One row of a tool page: the button in the left-hand column and its description.
QPushButton* ToolRow(QWidget* page, int row, const QString& caption, QLabel** label,
                     const QString& description, const QString& hint = QString()) {
  // For example, row 2 gives y = 14 + 2 * 36 = 86, and its label goes 5 pixels lower, at 91.
  const int y = kFirstRow + row * kRowHeight;
  // Every tool button is 97 x 25 pixels; the hint, when given, is passed straight through to
  // MakeButton.
  QPushButton* button = MakeButton(page, caption, kButtonX, y, 97, 25, hint);
  // A null label pointer skips the description; each call in this file passes one.
  if (label) {
    *label = MakeLabel(page, description, kDescriptionX, y + 5);
  }
  return button;
}

}  // namespace

Tfo1Start::Tfo1Start()
    : Form(QStringLiteral("Tessary"), 522, 425), cd1QuickColour(this, true), fd1Fonts(this) {
  RegisterWindow(WindowId::Start, this);
  // The shared colour state starts here, the first window created.
  ForeChanged = false;
  // Foreground starts white and background black, both marked unchanged; windows created later may
  // reset these, so the final start values depend on creation order.
  SharedForeHex = QStringLiteral("FFFFFF");
  BackChanged = false;
  SharedBackHex = QStringLiteral("000000");
  SetColor(kWindowColour);
  ReturnTarget = kReturnToMenu;

  la1Title = MakeLabel(this, QStringLiteral("Tessary"), 16, 0, kNavy);
  // Set to 48 pixels; adjustSize then fits the label to the larger text instead of keeping the
  // size MakeLabel gave it.
  QFont titleFont(QStringLiteral("RossonSSK"));
  titleFont.setPixelSize(48);
  la1Title->setFont(titleFont);
  la1Title->adjustSize();
  la1version = MakeLabel(this, QStringLiteral("Version 1.2"), 400, 30, kNavy);

  pa1Introduction = new QTabWidget(this);
  // The tab widget fills the client area below the title with an 8-pixel margin: x runs from 8 to
  // ClientWidth() - 8, and y from 66 to ClientHeight() - 8.
  pa1Introduction->setGeometry(8, 66, ClientWidth() - 16, ClientHeight() - 74);

  ts1About = NewPage(pa1Introduction, QStringLiteral(" About Tessary"));
  // A frameless, read-only text box in the window colour, so the notice reads as part of the page.
  mb1Warranty = new QPlainTextEdit(QString::fromUtf8(kAboutNotice), ts1About);
  mb1Warranty->setReadOnly(true);
  mb1Warranty->setFrameShape(QFrame::NoFrame);
  mb1Warranty->setGeometry(12, 8, 470, 200);
  SetWidgetColour(mb1Warranty, kWindowColour);
  laiComment = MakeLabel(ts1About, QStringLiteral("Constructive comments welcome"), 16, 236, kRed);
  bu1Quit = MakeButton(ts1About, QStringLiteral("Quit"), kQuitX, kQuitY);

  ts1Colours = NewPage(pa1Introduction, QStringLiteral("Colours"));
  bu1QuickPick = ToolRow(ts1Colours, 0, QStringLiteral("Quick Colour"), &la1QuickPick,
                         QStringLiteral("Select colour from dialog box and copy to clipboard"));
  bu1AllColours =
      ToolRow(ts1Colours, 1, QStringLiteral("24 Bit Colours"), &la1AllColours,
              QStringLiteral("Display and select colours from the 24 bit colour palette"));
  bu1HTMLColours =
      ToolRow(ts1Colours, 2, QStringLiteral("HTML Colours"), &la1HTMLColour,
              QStringLiteral("Display and select colours from the HTML named colours"));
  bu1Browsers =
      ToolRow(ts1Colours, 3, QStringLiteral("Browsers"), &la1Browsers,
              QStringLiteral("Display and select colours from the browser non-dithered colours"));
  bu1Picker = ToolRow(ts1Colours, 4, QStringLiteral("Screen picker"), &la1Picker,
                      QStringLiteral("Select colour of a pixel on the screen"));
  bu1ColourQuit = MakeButton(ts1Colours, QStringLiteral("Quit"), kQuitX, kQuitY);
  // Never shown: the quick colour handler writes its text here and calls CopyAll on it.
  ed1QuickHex = MakeEdit(ts1Colours, kDescriptionX, kQuitY, 80);
  ed1QuickHex->hide();

  ts1Images = NewPage(pa1Introduction, QStringLiteral("Images"));
  bu1Icons =
      ToolRow(ts1Images, 0, QStringLiteral("Icons"), &la1Icons,
              QStringLiteral("Extract icons from files. Create buttons using extracted icons"));
  bu1ImageSize = ToolRow(ts1Images, 1, QStringLiteral("Image size"), &la1ImageSize,
                         QStringLiteral("Find image width and height for image files"));
  bu1Convert = ToolRow(ts1Images, 2, QStringLiteral("File convert"), &la1FileConvert,
                       QStringLiteral("Convert bitmap BMP files to JPEG , and JPEG files to BMP"));
  bu1DisplayJPEG = ToolRow(ts1Images, 3, QStringLiteral("View Images"), &la1ViewImages,
                           QStringLiteral("View selected JPEG, GIF and PNG files "),
                           QStringLiteral("Display JPEG and GIF files in HTML format"));
  bu1ImageQuit = MakeButton(ts1Images, QStringLiteral("Quit"), kQuitX, kQuitY);

  ts1Assorted = NewPage(pa1Introduction, QStringLiteral("Assorted"));
  bu1QuickFont = ToolRow(ts1Assorted, 0, QStringLiteral("Quick font"), &la1Fonts,
                         QStringLiteral("Select font name from dialog box and copy to clipboard"));
  bu1SpecialChars = ToolRow(ts1Assorted, 1, QStringLiteral("Special chars."), &la1SpecialChars,
                            QStringLiteral("Display and select HTML special characters"));
  bu1CopyScreen =
      ToolRow(ts1Assorted, 2, QStringLiteral("Screen copy"), &la1ScreenCopy,
              QStringLiteral("Copy user selected portions of screen to clipboard or bitmap file"));
  bu1Buttons = ToolRow(ts1Assorted, 3, QStringLiteral("Create buttons"), &Label1,
                       QStringLiteral("Create SIMPLE button images with bevels, shades and text"));
  bu1AssortedQuit = MakeButton(ts1Assorted, QStringLiteral("Quit"), kQuitX, kQuitY);
  // Hidden in the same way; it carries the quick font name to CopyAll.
  ed1QuickFont = MakeEdit(ts1Assorted, kDescriptionX, kQuitY, 120);
  ed1QuickFont->hide();

  ts1Alter = NewPage(pa1Introduction, QStringLiteral("Alter Image"));
  bu1Chop = ToolRow(ts1Alter, 0, QStringLiteral("Chop image"), &la1Chop,
                    QStringLiteral("Cut image to create  smaller image segment files"));
  ts1AlterQuit = MakeButton(ts1Alter, QStringLiteral("Quit"), kQuitX, kQuitY);

  // The menu always opens on the About tab, whatever tab was added last.
  pa1Introduction->setCurrentWidget(ts1About);

  // Start values for the quick dialogs: black, and an 8-point MS Sans Serif. Font{} first resets
  // every other field of the font.
  cd1QuickColour.color = kBlack;
  fd1Fonts.font = Font{};
  fd1Fonts.font.name = QStringLiteral("MS Sans Serif");
  fd1Fonts.font.size = 8;

  // There are 19 entries: 14 tool buttons and 5 Quit buttons. A button left out of this table does
  // nothing when clicked.
  const std::pair<QPushButton*, void (Tfo1Start::*)()> handlers[] = {
      {bu1QuickPick, &Tfo1Start::bu1QuickPickClick},
      {bu1QuickFont, &Tfo1Start::bu1QuickFontClick},
      {bu1AllColours, &Tfo1Start::bu1AllColoursClick},
      {bu1HTMLColours, &Tfo1Start::bu1HTMLColoursClick},
      {bu1Browsers, &Tfo1Start::bu1BrowsersClick},
      {bu1Picker, &Tfo1Start::bu1PickerClick},
      {bu1Icons, &Tfo1Start::bu1IconsClick},
      {bu1ImageSize, &Tfo1Start::bu1ImageSizeClick},
      {bu1Convert, &Tfo1Start::bu1ConvertClick},
      {bu1DisplayJPEG, &Tfo1Start::bu1DisplayJPEGClick},
      {bu1SpecialChars, &Tfo1Start::bu1SpecialCharsClick},
      {bu1CopyScreen, &Tfo1Start::bu1CopyScreenClick},
      {bu1Buttons, &Tfo1Start::bu1ButtonsClick},
      {bu1Chop, &Tfo1Start::bu1ChopClick},
      {bu1Quit, &Tfo1Start::bu1QuitClick},
      {bu1ColourQuit, &Tfo1Start::bu1ColourQuitClick},
      {bu1ImageQuit, &Tfo1Start::bu1ImageQuitClick},
      {bu1AssortedQuit, &Tfo1Start::bu1AssortedQuitClick},
      {ts1AlterQuit, &Tfo1Start::ts1AlterQuitClick},
  };
  // Each connection is to a plain member function on this, and Qt drops it when either object is
  // destroyed.
  for (const auto& [button, handler] : handlers)
    connect(button, &QPushButton::clicked, this, handler);
}

Tfo1Start::~Tfo1Start() {
  // The global is cleared only when it points at this object, so destroying any other instance
  // leaves it alone.
  if (fo1Start == this) fo1Start = nullptr;
}

void Tfo1Start::bu1QuickPickClick() {
  // After Cancel the dialog still holds its last colour, and that is what is copied.
  cd1QuickColour.Execute();
  // The edit receives a "$" prefix followed by the colour text, which is the last colour the
  // dialog holds.
  ed1QuickHex->setText(QStringLiteral("$") + ValueToColourText(cd1QuickColour.color));
  ed1QuickHex->CopyAll();
}

void Tfo1Start::bu1QuickFontClick() {
  // Unlike the colour tool, cancelling here copies nothing. Only the font name is copied, not its
  // size.
  if (!fd1Fonts.Execute()) return;
  ed1QuickFont->setText(fd1Fonts.font.name);
  ed1QuickFont->CopyAll();
}

// Each tool button hands control to the window registered under its WindowId.
void Tfo1Start::bu1AllColoursClick() { SwitchTo(WindowId::All); }
void Tfo1Start::bu1HTMLColoursClick() { SwitchTo(WindowId::Names); }
void Tfo1Start::bu1BrowsersClick() { SwitchTo(WindowId::Netscape); }
void Tfo1Start::bu1PickerClick() { SwitchTo(WindowId::Picker); }
void Tfo1Start::bu1IconsClick() { SwitchTo(WindowId::Icons); }
void Tfo1Start::bu1ImageSizeClick() { SwitchTo(WindowId::ImageSize); }
void Tfo1Start::bu1ConvertClick() { SwitchTo(WindowId::ConvertImage); }
void Tfo1Start::bu1DisplayJPEGClick() { SwitchTo(WindowId::ShowImages); }
void Tfo1Start::bu1SpecialCharsClick() { SwitchTo(WindowId::Special); }
void Tfo1Start::bu1CopyScreenClick() { SwitchTo(WindowId::ScreenCopy); }
void Tfo1Start::bu1ButtonsClick() { SwitchTo(WindowId::Buttons); }
void Tfo1Start::bu1ChopClick() { SwitchTo(WindowId::Chop); }

// The Quit button on each of the five pages behaves the same way.
void Tfo1Start::bu1QuitClick() { Terminate(); }
void Tfo1Start::bu1ColourQuitClick() { Terminate(); }
void Tfo1Start::bu1ImageQuitClick() { Terminate(); }
void Tfo1Start::bu1AssortedQuitClick() { Terminate(); }
void Tfo1Start::ts1AlterQuitClick() { Terminate(); }

// Closing the menu ends the program; it is needed because the application is set not to quit when
// its last window closes.
void Tfo1Start::FormClose() { Terminate(); }
