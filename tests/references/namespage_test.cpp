/*
 * Drives the HTML names window as a user would, by clicking patches, list items and buttons, and
 * reads back what it shows. Each side is read as a Side triple of colour text, name and list
 * selection, and MakeSide builds the triple that an entry should give. Patches and list items set
 * only the window's own pair of colours. The shared colour state changes only through the
 * hand-over button, and the navigation buttons switch windows without touching it. Markers, frames
 * and the sample are checked by reading window pixels at fixed offsets from PatchTopLeft.
 */
#include "references/Namespage.h"

#include <QTest>

#include "app/Startform.h"
#include "colour/All.h"
#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "references/Netscape.h"
#include "references/Picker.h"
#include "references/html_colours.h"
#include "tests/support/window_fixture.h"

using platform::TColor;

using platform::ListBox;

namespace {

// What the user sees of one side: colour text, name and the selected list item.
struct Side {
  // Text of the colour edit and the name edit, as shown.
  QString hex, name;
  // Index of the selected list item, counted from 0.
  int selected;
  // The defaulted comparison lets EXPECT_EQ compare whole sides at once.
  bool operator==(const Side&) const = default;
};
// gtest picks up this PrintTo, so a failed Side comparison prints readable text instead of raw
// bytes.
void PrintTo(const Side& s, std::ostream* os) {
  *os << s.hex.toStdString() << " " << s.name.toStdString() << " item " << s.selected;
}

class NamesWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The window under test is the program's own global names window, not a fresh one.
    w = fo3Names;
    w->show();
    Pump();
  }

  Side Fore() const {
    // Reads the foreground side straight from its widgets, so a test sees what the user sees and
    // not a stored field.
    return {w->ed3ForeHex->text(), w->ed3ForeName->text(), w->li3names->SelectedIndex()};
  }
  Side Back() const {
    return {w->ed3BackHex->text(), w->ed3BackName->text(), w->li3Back->SelectedIndex()};
  }

  void ClickItem(ListBox* list, int index) {
    // The item is scrolled into view first, because visualItemRect has no usable point for an item
    // that is off screen.
    list->scrollToItem(list->item(index));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(index)).center());
    Pump();
  }
  // The colour of a patch's marker frame (its top edge, two pixels above the patch).
  TColor MarkerAt(int patch) {
    // The marker's top edge lies two pixels above the patch's top-left corner; sampling 10 pixels
    // in keeps the read point clear of the corners.
    const QPoint at = PatchTopLeft(patch);
    return PixelAt(w, at.x() + 10, at.y() - 2);
  }
  TColor SampleFore() { return PixelAt(w, 150, 250); }
  TColor SampleBack() { return PixelAt(w, 80, 210); }

  Tfo3Names* w = nullptr;
};

// List indices start at 0 and entries at 1, so entry n is list item n - 1.
Side MakeSide(int entry) { return {HtmlColourHex[entry], HtmlColourName[entry], entry - 1}; }

// Builds the expected pixel colour from the same colour text that the window is meant to paint.
TColor ValueOfEntry(int entry) { return ColourTextToValue(HtmlColourHex[entry]); }

// Alphabetical entry numbers from the HTML list, so for example aliceblue is 1 and white is 137.
constexpr int kBlackEntry = 8, kWhiteEntry = 137, kNavyEntry = 96, kMidnightBlueEntry = 91,
              kAquaEntry = 3, kCyanEntry = 21, kAliceBlueEntry = 1;

}  // namespace

// The instruction above the sample shows whole and ends clear of the sample's white outline,
// which starts a pixel above the sample's box (70, 200, 230, 300): three pixels apart, as the
// window's other controls are.
// The controls whose place the window's form gives.
TEST_F(NamesWindowTest, ControlsStandWhereTheFormPutsThem) {
  const struct {
    const QWidget* control;
    QRect geometry;
  } cases[] = {
      {w->li3names, {20, 7, 121, 70}},         {w->li3Back, {20, 102, 121, 70}},
      {w->pa3Fore, {155, 7, 145, 80}},         {w->pa3Back, {155, 93, 145, 80}},
      {w->la3information, {24, 358, 256, 65}},
  };
  // On failure the control's class name is printed, since all the cases share one line.
  for (const auto& c : cases)
    EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->metaObject()->className();
  // Only the position of this label is checked.
  EXPECT_EQ(w->la3colour->pos(), QPoint(33, 83));
}

TEST_F(NamesWindowTest, TheInstructionEndsClearOfTheSample) {
  const QLabel* label = w->Label1;
  // heightForWidth gives the height of the wrapped text at the label's width, so textBottom is the
  // first pixel row below the text.
  const int textBottom = label->y() + label->heightForWidth(label->width());
  // QRect::bottom() is the last row inside the label, so adding 1 makes it comparable with
  // textBottom, and text that runs past the label's edge fails here.
  EXPECT_LE(textBottom, label->geometry().bottom() + 1);
  // The sample's outline starts at row 199, so the text must end at least three pixels above it.
  EXPECT_LE(textBottom, 199 - 3);
  EXPECT_GE(label->y(), w->li3Back->geometry().bottom() + 1);
}

TEST_F(NamesWindowTest, StartsWithBlackOnWhiteAndPaintsPatchesFramesAndMarkers) {
  // A fresh window shows black on white, with each list selecting its entry.
  EXPECT_EQ(Fore(), MakeSide(kBlackEntry));
  EXPECT_EQ(Back(), MakeSide(kWhiteEntry));
  EXPECT_EQ(w->ed3ForeHex->text(), "000000");
  EXPECT_EQ(w->ed3BackName->text(), "white");
  EXPECT_EQ(w->focusWidget(), w->li3names);

  EXPECT_EQ(SampleFore(), platform::kBlack);
  EXPECT_EQ(SampleBack(), platform::kWhite);
  EXPECT_EQ(PixelAt(w, 70, 200), platform::kWhite);  // the sample's outline

  // The foreground marker is drawn in white and the background marker in black, so one pixel tells
  // which side sits on which patch.
  EXPECT_EQ(MarkerAt(1), platform::kWhite);    // foreground marker on black's patch
  EXPECT_EQ(MarkerAt(128), platform::kBlack);  // background marker on white's patch
  // A patch with neither side on it has no marker, only the window colour.
  EXPECT_EQ(MarkerAt(2), platform::kWindowColour);

  for (int p = 1; p <= kHtmlColourCount; ++p) {
    const QPoint at = PatchTopLeft(p);
    // The centre of patch p shows the colour of the entry that PatchOrder gives for it, so this
    // checks the whole grid's painting against the table.
    ASSERT_EQ(PixelAt(w, at.x() + 10, at.y() + 10), ValueOfEntry(PatchOrder[p])) << p;
    ASSERT_EQ(PixelAt(w, at.x(), at.y()), platform::kBlack) << p;  // outline
    // Three pixels past the patch's last column is where the frame is drawn: red around the
    // sixteen spec-named patches and window colour around the rest.
    const TColor frame = PixelAt(w, at.x() + 23, at.y() + 10);
    ASSERT_EQ(frame, IsSpecNamedPatch(p) ? platform::kRed : platform::kWindowColour) << p;
  }
}

TEST_F(NamesWindowTest, ClickingPatchesSetsOneSideAndLeavesTheOther) {
  struct Case {
    Qt::MouseButton button;
    int x, y;
    // Each case starts from the start-up pair, so an absent entry means that side still shows
    // black or white.
    std::optional<int> foreEntry, backEntry;  // none: that side stays black / white
    int forePatch, backPatch;
  };
  const Case cases[] = {
      {Qt::LeftButton, 315, 15, kBlackEntry, {}, 1, 128},
      {Qt::LeftButton, 335, 15, kBlackEntry, {}, 1, 128},  // offset 20 still hits
      {Qt::LeftButton, 345, 15, kMidnightBlueEntry, {}, 2, 128},
      {Qt::RightButton, 375, 15, {}, kNavyEntry, 1, 3},
      {Qt::MiddleButton, 375, 35, {}, kNavyEntry, 1, 3},
      {Qt::LeftButton, 336, 15, {}, {}, 1, 128},   // gap: nothing changes
      {Qt::RightButton, 615, 15, {}, {}, 1, 128},  // right of the grid
      {Qt::LeftButton, 400, 421, {}, {}, 1, 128},  // below the grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " button " << int(c.button));
    // FormCreate and Refresh put the window back to black on white, so each case starts clean and
    // does not inherit the previous click.
    w->FormCreate();
    w->Refresh();
    ClickAt(w, c.x, c.y, c.button);
    // Turns absent entries into the start-up entries so that a single set of checks covers hits
    // and misses alike.
    const int fore = c.foreEntry.value_or(kBlackEntry), back = c.backEntry.value_or(kWhiteEntry);
    EXPECT_EQ(Fore(), MakeSide(fore));
    EXPECT_EQ(Back(), MakeSide(back));
    EXPECT_EQ(w->NamesForeHex, HtmlColourHex[fore]);
    EXPECT_EQ(w->NamesBackName, HtmlColourName[back]);
    EXPECT_EQ(w->ForePatch, c.forePatch);
    EXPECT_EQ(w->BackPatch, c.backPatch);
    EXPECT_EQ(SampleFore(), ValueOfEntry(fore));
    EXPECT_EQ(SampleBack(), ValueOfEntry(back));
    EXPECT_EQ(MarkerAt(c.forePatch), platform::kWhite);
    EXPECT_EQ(MarkerAt(c.backPatch), platform::kBlack);
    // Patch 1 loses its marker only when neither side points at it. Otherwise the check above has
    // already read it.
    if (c.forePatch != 1 && c.backPatch != 1) {
      EXPECT_EQ(MarkerAt(1), platform::kWindowColour);
    }
    // SharedForeHex is assumed to hold white at start-up, so any write by a click would show here.
    EXPECT_EQ(SharedForeHex, "FFFFFF");  // the shared colours are never touched here
    EXPECT_FALSE(ForeChanged);
  }
}

// Patch 3, navy, has a red frame, so erasing the marker there must restore the window colour on
// the marker's row while leaving the red frame and the black outline as they were.
TEST_F(NamesWindowTest, MarkerMovesAndOldMarkerIsErasedWithoutHarmingTheRedFrame) {
  ClickAt(w, 345, 15);  // midnightblue, patch 2
  ClickAt(w, 375, 15);  // navy, patch 3, a red-framed one
  ClickAt(w, 345, 15);  // back to patch 2
  EXPECT_EQ(MarkerAt(1), platform::kWindowColour);
  EXPECT_EQ(MarkerAt(3), platform::kWindowColour);
  EXPECT_EQ(MarkerAt(2), platform::kWhite);
  const QPoint navy = PatchTopLeft(3);
  // Points on all four sides of navy's frame: four pixels out on the left and top, 23 pixels in on
  // the right and bottom.
  for (const QPoint& q :
       {QPoint(navy.x() - 4, navy.y() + 10), QPoint(navy.x() + 23, navy.y() + 10),
        QPoint(navy.x() + 10, navy.y() - 4), QPoint(navy.x() + 10, navy.y() + 23)})
    EXPECT_EQ(PixelAt(w, q.x(), q.y()), platform::kRed) << q.x() << "," << q.y();
  EXPECT_EQ(PixelAt(w, navy.x(), navy.y()), platform::kBlack);
}

// With both sides on one patch the background marker is drawn last, so black shows.
TEST_F(NamesWindowTest, SameEntryOnBothSidesShowsTheBackgroundMarker) {
  ClickAt(w, 375, 15);
  ClickAt(w, 375, 15, Qt::RightButton);
  EXPECT_EQ(MarkerAt(3), platform::kBlack);
}

// A press alone moves the list's selection but not the colour. Only the release takes it.
TEST_F(NamesWindowTest, ChoosingByListTakesTheColourOnMouseRelease) {
  ListBox* list = w->li3names;
  list->scrollToItem(list->item(kCyanEntry - 1));
  const QPoint at = list->visualItemRect(list->item(kCyanEntry - 1)).center();
  QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  Pump();
  EXPECT_EQ(list->SelectedIndex(), kCyanEntry - 1);
  EXPECT_EQ(w->ed3ForeName->text(), "black");  // not taken before the release
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  Pump();
  EXPECT_EQ(Fore(), MakeSide(kCyanEntry));
  EXPECT_EQ(Back(), MakeSide(kWhiteEntry));
  // Cyan leads row 2, so its patch is 2 x 10 + 0 + 1 = 21.
  EXPECT_EQ(w->ForePatch, 21);  // row 2, column 0
  EXPECT_EQ(MarkerAt(21), platform::kWhite);
  EXPECT_EQ(MarkerAt(1), platform::kWindowColour);
  EXPECT_EQ(SampleFore(), ValueOfEntry(kCyanEntry));

  // ClickItem presses and releases, so this choice is taken at once.
  ClickItem(list, kAquaEntry - 1);
  EXPECT_EQ(Fore(), MakeSide(kAquaEntry));
  EXPECT_EQ(w->ed3ForeHex->text(), "00FFFF");
  // Aqua ends row 1, so its patch is 1 x 10 + 9 + 1 = 20, next to cyan's.
  EXPECT_EQ(w->ForePatch, 20);  // row 1, column 9
  EXPECT_EQ(MarkerAt(20), platform::kWhite);
  EXPECT_EQ(MarkerAt(21), platform::kWindowColour);
}

TEST_F(NamesWindowTest, ChoosingByListTakesTheColourOnKeyRelease) {
  ListBox* list = w->li3Back;
  Focus(list);
  QTest::keyPress(list, Qt::Key_Down);
  Pump();
  // SelectedIndex counts from 0, so index 137 is entry 138, the one after white.
  EXPECT_EQ(list->SelectedIndex(), kWhiteEntry);  // the list has moved on to whitesmoke
  // Until the key is released the side still shows white.
  EXPECT_EQ(Back(), (Side{"FFFFFF", "white", kWhiteEntry}));
  QTest::keyRelease(list, Qt::Key_Down);
  Pump();
  EXPECT_EQ(Back(), MakeSide(kWhiteEntry + 1));
  EXPECT_EQ(SampleBack(), ValueOfEntry(kWhiteEntry + 1));
  EXPECT_EQ(Fore(), MakeSide(kBlackEntry));

  // keyClick sends both press and release, so Home takes aliceblue at once.
  QTest::keyClick(list, Qt::Key_Home);
  Pump();
  EXPECT_EQ(Back(), MakeSide(kAliceBlueEntry));
  EXPECT_EQ(w->BackPatch, PatchOfColour(kAliceBlueEntry));
  EXPECT_EQ(MarkerAt(PatchOfColour(kAliceBlueEntry)), platform::kBlack);
}

// Calls the handlers directly with nothing selected; both must return without changing the side,
// the stored pick or the marker.
TEST_F(NamesWindowTest, ListEventWithoutSelectionChangesNothing) {
  w->li3names->clearSelection();
  w->li3namesMouseUp();
  w->li3namesKeyUp();
  EXPECT_EQ(w->NamesForeHex, "000000");
  EXPECT_EQ(w->NamesForeIndex, kBlackEntry - 1);
  EXPECT_EQ(MarkerAt(1), platform::kWhite);
}

TEST_F(NamesWindowTest, CopyButtonsCopyExactlyTheirEditsText) {
  // (525, 276) lies in column 7, since 315 + 7 x 30 = 525, and in row 9, since 15 + 9 x 29 = 276;
  // that patch is aliceblue.
  ClickAt(w, 525, 276);                  // aliceblue: row 9, column 7
  ClickAt(w, 345, 15, Qt::RightButton);  // midnightblue
  const std::pair<QAbstractButton*, QString> cases[] = {
      {w->bb3ForeHexCopy, "F0F8FF"},
      {w->bb3ForeNameCopy, "aliceblue"},
      {w->bb3BackHexCopy, "191970"},
      {w->bb3BackNameCopy, "midnightblue"},
  };
  for (const auto& [button, text] : cases) {
    // Cleared before each click, so text left over from an earlier copy cannot pass.
    clipboard.text.clear();
    Click(button);
    EXPECT_EQ(clipboard.text, text);
  }
}

TEST_F(NamesWindowTest, HandOverWritesThePairRaisesBothFlagsAndShowsTheColourWindow) {
  ClickAt(w, 345, 15);                    // midnightblue
  ClickAt(w, 525, 276, Qt::RightButton);  // aliceblue
  // Set to other text first so that the hand-over is seen to overwrite it.
  SharedForeHex = "123456";
  w->bu3ToColours->click();
  ExpectHandOver(w, "191970", "F0F8FF");
  // 0x70 is the blue part of 191970, and 248 is 0xF8, the green part of F0F8FF.
  EXPECT_EQ(fo2all->sc2ForeBlue->value(), 0x70);
  EXPECT_EQ(fo2all->ed2BackGreenDecimal->text(), "248");
  // Coming back and going again without a new hand-over keeps what was set there.
  fo2all->sc2ForeRed->setValue(0);
  Click(fo2all->bu2ToNames);
  Click(w->bb3MainMenu);
  Click(fo1Start->bu1AllColours);
  EXPECT_EQ(fo2all->ed2ForeHexValue->text(), "001970");
}

// Without any pick, the hand-over passes the start-up pair.
TEST_F(NamesWindowTest, AfterStartUpTheColourWindowReceivesBlackOnWhite) {
  Click(w->bu3ToColours);
  EXPECT_EQ(fo2all->ed2ForeHexValue->text(), "000000");
  EXPECT_EQ(fo2all->ed2BackHexValue->text(), "FFFFFF");
}

TEST_F(NamesWindowTest, NavigationButtonsSwitchWindowsAndLeaveSharedStateAlone) {
  const std::pair<QAbstractButton*, QWidget*> cases[] = {
      {w->bu3Netscape, fo5Netscape},
      {w->bu3Picker, fo6Picker},
      {w->bb3MainMenu, fo1Start},
  };
  for (const auto& [button, target] : cases) {
    w->show();
    Pump();
    // The other windows are hidden first, so isVisible shows what the click itself did.
    for (QWidget* other : {static_cast<QWidget*>(fo5Netscape), static_cast<QWidget*>(fo6Picker),
                           static_cast<QWidget*>(fo1Start)})
      other->hide();
    // Taken before the click, so the checks below hold whatever an earlier case left there.
    const QString fore = SharedForeHex, back = SharedBackHex;
    Click(button);
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(SharedForeHex, fore);
    EXPECT_EQ(SharedBackHex, back);
    EXPECT_FALSE(ForeChanged || BackChanged);
  }
  Click(w->bu3Quit);
  // The counter is cumulative, so the close box below must raise it to 2.
  EXPECT_EQ(application.terminations, 1);
  w->show();
  Pump();
  w->close();  // the close box ends the program too
  EXPECT_EQ(application.terminations, 2);
}

// After the window is left, the shared colours, the flag, an edit and a list selection are all
// disturbed. Showing the window again must rebuild everything from the window's own stored picks.
TEST_F(NamesWindowTest, ComingBackShowsTheWindowsOwnLastChoice) {
  ClickAt(w, 345, 15);                   // midnightblue
  ClickAt(w, 375, 15, Qt::RightButton);  // navy
  Click(w->bb3MainMenu);
  SharedForeHex = "FF0000";
  ForeChanged = true;
  w->ed3ForeHex->setText("");
  w->li3names->SelectIndex(0);
  w->show();
  Pump();
  EXPECT_EQ(Fore(), MakeSide(kMidnightBlueEntry));
  EXPECT_EQ(Back(), MakeSide(kNavyEntry));
  EXPECT_EQ(MarkerAt(2), platform::kWhite);
  EXPECT_EQ(MarkerAt(3), platform::kBlack);
  EXPECT_EQ(SampleFore(), ValueOfEntry(kMidnightBlueEntry));
}
