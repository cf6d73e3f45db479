/*
 * Builds the HTML colour names window: two lists of the same names, one choosing the foreground
 * and one the background, and a grid of patches painted on the canvas that a click maps back to a
 * colour entry. Every choice goes through TakeForeground or TakeBackground, which store the colour
 * text, the name and the zero-based list row, and then the sample and the patch markers are
 * redrawn. A marker is erased by drawing it again in the window colour, so this must happen before
 * ForePatch or BackPatch changes. The 24 bit button hands the pair to the shared state before
 * switching windows.
 */
#include "references/Namespage.h"

#include <QStringList>

#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "platform/services.h"
#include "references/Netscape.h"
#include "references/Picker.h"
#include "references/html_colours.h"

using namespace platform;

// Cleared by the destructor only while it still points at that window.
Tfo3Names* fo3Names = nullptr;

namespace {

// Entries are numbered from 1, so list row i holds entry i + 1, and every conversion below adds or
// subtracts one.
QStringList ColourNames() {
  QStringList names;
  for (int n = 1; n <= kHtmlColourCount; ++n) names << QString::fromLatin1(HtmlColourName[n]);
  return names;
}

// Shows a text from its start, as a long name would otherwise scroll to its end.
void ShowFromStart(Edit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

// Takes a 1-based entry, the same numbering as the names.
QString HexOf(int entry) { return QString::fromLatin1(HtmlColourHex[entry]); }

// One side's box: caption, colour text and name, each with its copy button.
struct SidePanel {
  QFrame* panel;
  Edit* hex;
  Edit* name;
  QToolButton* hexCopy;
  QToolButton* nameCopy;
};

// Positions after the first two arguments are relative to the panel. The background passes false
// for nameReadOnly, so only its name box can be edited.
SidePanel MakeSidePanel(QWidget* parent, int y, const QString& caption, bool nameReadOnly,
                        const QString& hexHint, const QString& nameHint) {
  SidePanel s;
  s.panel = MakePanel(parent, 155, y, 145, 80);
  MakeLabel(s.panel, caption, 5, 3);
  MakeLabel(s.panel, QStringLiteral("Hex. value"), 4, 23);
  s.hex = MakeEdit(s.panel, 69, 19, 52, 21, true);
  s.hexCopy = MakeCopyButton(s.panel, 122, 19, hexHint, 21);
  MakeLabel(s.panel, QStringLiteral("Colour name"), 5, 41);
  s.name = MakeEdit(s.panel, 5, 56, 115, 21, nameReadOnly);
  s.nameCopy = MakeCopyButton(s.panel, 122, 56, nameHint, 21);
  return s;
}

}  // namespace

// Registers under WindowId::Names so that other windows reach this one through SwitchTo.
// FormCreate runs last, after every control it depends on exists.
Tfo3Names::Tfo3Names() : Form(QStringLiteral("HTML colour names"), 624, 452) {
  RegisterWindow(WindowId::Names, this);
  const QStringList names = ColourNames();
  li3names = new ListBox(this, 20, 7, 121, 70, names);
  li3Back = new ListBox(this, 20, 102, 121, 70, names);

  const SidePanel fore = MakeSidePanel(this, 7, QStringLiteral("Foreground"), true,
                                       QStringLiteral("Copy foreground hex. value to clipboard"),
                                       QStringLiteral("Copy foreground name to clipboard"));
  pa3Fore = fore.panel;
  ed3ForeHex = fore.hex;
  ed3ForeName = fore.name;
  bb3ForeHexCopy = fore.hexCopy;
  bb3ForeNameCopy = fore.nameCopy;
  const SidePanel back = MakeSidePanel(this, 93, QStringLiteral("Background"), false,
                                       QStringLiteral("Copy background hex. value to clipboard"),
                                       QStringLiteral("Copy background name to clipboard"));
  pa3Back = back.panel;
  ed3BackHex = back.hex;
  ed3BackName = back.name;
  bb3BackHexCopy = back.hexCopy;
  bb3BackNameCopy = back.nameCopy;

  la3colour = MakeLabel(this, QStringLiteral("HTML colour name"), 33, 83);
  // Two lines between the list above and the sample below, a size smaller than the window
  // font, so that they stay clear of both and of the patches beside them.
  Label1 = MakeWrappedLabel(
      this, QStringLiteral("Left click colour patch for foreground, right click background"), 16,
      173, 280, 23);
  UseSmallerFont(Label1);
  la3information = MakeWrappedLabel(
      this,
      QStringLiteral("These 140 colour names are recognized by Netscape Navigator  and  MS "
                     "Internet Explorer versions 3.0 and higher. They may be used instead of "
                     "the RGB values for HTML colour codes. Only those enclosed in red are  "
                     "named in the HTML specifications."),
      24, 358, 256, 65);
  FitWrappedLabel(la3information);

  bu3ToColours = MakeButton(this, QStringLiteral("24 bit colours"), 20, 306, 90, 25,
                            QStringLiteral("To 24 bit colour selection screen"));
  bu3Netscape = MakeButton(this, QStringLiteral("Browsers"), 118, 306, 75, 25,
                           QStringLiteral("Browsers colour palettes"));
  bu3Picker = MakeButton(this, QStringLiteral("Screen"), 201, 306, 75, 25,
                         QStringLiteral("Select colour directly from screen"));
  bb3MainMenu = MakeButton(this, QStringLiteral("Menu"), 240, 236, 60, 25,
                           QStringLiteral("Return to main menu"));
  bu3Quit = MakeButton(this, QStringLiteral("Quit"), 240, 268, 60, 25);

  // Both the mouse and the key release choose, so moving through a list with the arrow keys also
  // changes the colour.
  li3names->OnMouseUp = [this](MouseButton) { li3namesMouseUp(); };
  li3names->OnKeyUp = [this](int) { li3namesKeyUp(); };
  li3Back->OnMouseUp = [this](MouseButton) { li3BackMouseUp(); };
  li3Back->OnKeyUp = [this](int) { li3BackKeyUp(); };
  connect(bb3ForeHexCopy, &QToolButton::clicked, this, &Tfo3Names::bb3ForeHexCopyClick);
  connect(bb3ForeNameCopy, &QToolButton::clicked, this, &Tfo3Names::bb3ForeNameCopyClick);
  connect(bb3BackHexCopy, &QToolButton::clicked, this, &Tfo3Names::bb3BackHexCopyClick);
  connect(bb3BackNameCopy, &QToolButton::clicked, this, &Tfo3Names::bb3BackNameCopyClick);
  connect(bu3ToColours, &QPushButton::clicked, this, &Tfo3Names::bu3ToColoursClick);
  connect(bu3Netscape, &QPushButton::clicked, this, &Tfo3Names::bu3NetscapeClick);
  connect(bu3Picker, &QPushButton::clicked, this, &Tfo3Names::bu3PickerClick);
  connect(bb3MainMenu, &QPushButton::clicked, this, &Tfo3Names::bb3MainMenuClick);
  connect(bu3Quit, &QPushButton::clicked, this, &Tfo3Names::bu3QuitClick);

  FormCreate();
}

Tfo3Names::~Tfo3Names() {
  if (fo3Names == this) fo3Names = nullptr;
}

// The stored indices are list rows and the patches come from 1-based entries, so row 7 pairs with
// PatchOfColour(8) and row 136 with PatchOfColour(137).
void Tfo3Names::FormCreate() {
  NamesForeHex = QStringLiteral("000000");
  NamesForeName = QStringLiteral("black");
  NamesForeIndex = 7;
  NamesBackHex = QStringLiteral("FFFFFF");
  NamesBackName = QStringLiteral("white");
  NamesBackIndex = 136;
  ForePatch = PatchOfColour(8);
  BackPatch = PatchOfColour(137);
  SetColor(kWindowColour);
}

// Repaints everything from the stored state alone. The list selections and the markers come last,
// so the markers lie over the patches already drawn.
void Tfo3Names::FormPaint() {
  ShowFromStart(ed3ForeHex, NamesForeHex);
  ShowFromStart(ed3ForeName, NamesForeName);
  ShowFromStart(ed3BackHex, NamesBackHex);
  ShowFromStart(ed3BackName, NamesBackName);
  DrawNamesSample();

  Canvas& c = canvas();
  for (int p = 1; p <= kHtmlColourCount; ++p) {
    const QPoint at = PatchTopLeft(p);
    const int x = at.x(), y = at.y();
    c.pen = Pen{kBlack, 1};
    // PatchOrder[p] is the colour entry shown at patch position p, so the patches need not follow
    // the order of the list.
    c.brush = Brush{ColourTextToValue(HexOf(PatchOrder[p]))};
    c.Rectangle(x, y, x + kPatchSize, y + kPatchSize);
    // The red outline lies 4 pixels outside the patch, beyond the 2-pixel marker frame at x - 2,
    // so a marker never paints over it.
    if (IsSpecNamedPatch(p)) {
      c.pen = Pen{ColourTextToValue(QStringLiteral("FF0000")), 1};
      c.Polyline(
          {{x - 4, y - 4}, {x + 23, y - 4}, {x + 23, y + 23}, {x - 4, y + 23}, {x - 4, y - 4}});
      // Puts the black outline back for the patches that follow.
      c.pen = Pen{kBlack, 1};
    }
  }

  li3names->SelectIndex(NamesForeIndex);
  li3names->setFocus();
  li3Back->SelectIndex(NamesBackIndex);
  DrawPatchMarkers(true);
}

// The background is a rectangle with a white 2-pixel outline, and the foreground fills an inner
// rectangle set 20 pixels in on each side.
void Tfo3Names::DrawNamesSample() {
  Canvas& c = canvas();
  c.pen = Pen{kWhite, 2};
  c.brush = Brush{ColourTextToValue(NamesBackHex)};
  c.Rectangle(70, 200, 230, 300);
  c.brush = Brush{ColourTextToValue(NamesForeHex)};
  c.FillRect(90, 220, 210, 280);
}

// Foreground patches are framed in white and background patches in black. Called with false, it
// paints both frames in the window colour, which erases them at the current ForePatch and
// BackPatch.
void Tfo3Names::DrawPatchMarkers(bool visible) {
  auto frame = [this](int patch, TColor colour) {
    const QPoint at = PatchTopLeft(patch);
    const int x = at.x(), y = at.y();
    canvas().pen = Pen{colour, 2};
    canvas().Polyline(
        {{x - 2, y - 2}, {x + 22, y - 2}, {x + 22, y + 22}, {x - 2, y + 22}, {x - 2, y - 2}});
  };
  frame(ForePatch, visible ? kWhite : kWindowColour);
  frame(BackPatch, visible ? kBlack : kWindowColour);
}

// Entry is 1-based: entry 8 reads its name from list row 7 and stores NamesForeIndex = 7.
void Tfo3Names::TakeForeground(int entry) {
  NamesForeHex = HexOf(entry);
  ShowFromStart(ed3ForeHex, NamesForeHex);
  NamesForeName = li3names->item(entry - 1)->text();
  ShowFromStart(ed3ForeName, NamesForeName);
  NamesForeIndex = entry - 1;
}

void Tfo3Names::TakeBackground(int entry) {
  NamesBackHex = HexOf(entry);
  ShowFromStart(ed3BackHex, NamesBackHex);
  NamesBackName = li3Back->item(entry - 1)->text();
  ShowFromStart(ed3BackName, NamesBackName);
  NamesBackIndex = entry - 1;
}

// A negative SelectedIndex means no row is chosen, and nothing changes or is redrawn. The old
// markers are erased before ForePatch moves to the patch of entry i + 1.
void Tfo3Names::ChooseForeFromList() {
  const int i = li3names->SelectedIndex();
  if (i < 0) return;
  DrawPatchMarkers(false);
  TakeForeground(i + 1);
  ForePatch = PatchOfColour(i + 1);
  DrawNamesSample();
  DrawPatchMarkers(true);
}

void Tfo3Names::ChooseBackFromList() {
  const int i = li3Back->SelectedIndex();
  if (i < 0) return;
  DrawPatchMarkers(false);
  TakeBackground(i + 1);
  BackPatch = PatchOfColour(i + 1);
  DrawNamesSample();
  DrawPatchMarkers(true);
}

void Tfo3Names::li3namesMouseUp() { ChooseForeFromList(); }
void Tfo3Names::li3namesKeyUp() { ChooseForeFromList(); }
void Tfo3Names::li3BackMouseUp() { ChooseBackFromList(); }
void Tfo3Names::li3BackKeyUp() { ChooseBackFromList(); }

// The markers are erased first and redrawn last, even when the click misses every patch. The left
// button sets the foreground and any other button the background. The patch's entry n selects list
// row n - 1, so the list follows the patch.
void Tfo3Names::FormMouseUp(MouseButton button, int x, int y) {
  DrawPatchMarkers(false);
  if (const std::optional<int> p = PatchAt(x, y)) {
    const int n = PatchOrder[*p];
    if (button == MouseButton::Left) {
      ForePatch = *p;
      li3names->SelectIndex(n - 1);
      TakeForeground(n);
    } else {
      BackPatch = *p;
      li3Back->SelectIndex(n - 1);
      TakeBackground(n);
    }
    DrawNamesSample();
  }
  DrawPatchMarkers(true);
}

void Tfo3Names::bb3ForeHexCopyClick() { ed3ForeHex->CopyAll(); }
void Tfo3Names::bb3ForeNameCopyClick() { ed3ForeName->CopyAll(); }
void Tfo3Names::bb3BackHexCopyClick() { ed3BackHex->CopyAll(); }
void Tfo3Names::bb3BackNameCopyClick() { ed3BackName->CopyAll(); }

// The pair is handed over before the switch, so the 24 bit window finds it already in the shared
// state.
void Tfo3Names::bu3ToColoursClick() {
  HandColoursOver(NamesForeHex, NamesBackHex);
  SwitchTo(WindowId::All);
}

void Tfo3Names::bu3NetscapeClick() { SwitchTo(WindowId::Netscape); }
void Tfo3Names::bu3PickerClick() { SwitchTo(WindowId::Picker); }
void Tfo3Names::bb3MainMenuClick() { SwitchTo(WindowId::Start); }
void Tfo3Names::bu3QuitClick() { Terminate(); }
// Leaves closing entirely to Form.
void Tfo3Names::FormClose() { Form::FormClose(); }
