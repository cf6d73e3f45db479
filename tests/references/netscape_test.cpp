/*
 * Drives the browser palettes window by clicking its two patch grids and its buttons, and reads
 * back the edits, the stored picks and the painted pixels. Each grid is painted from its palette:
 * WebPalette has 12 columns and MacPalette has 2. The left button sets the foreground, and the
 * right or middle button sets the background. The shared colours change only through the "All"
 * hand-over. Navigation buttons switch windows and keep the window's own choice.
 */
#include "references/Netscape.h"

#include <QTest>

#include "app/Startform.h"
#include "colour/All.h"
#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "references/Namespage.h"
#include "references/Picker.h"
#include "tests/support/window_fixture.h"

using platform::TColor;

namespace {

class BrowsersWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w = fo5Netscape;
    w->show();
    Pump();
  }
  // Fixed points inside the sample's foreground and background areas; the outline starts at (50,
  // 124).
  TColor SampleFore() { return PixelAt(w, 150, 200); }
  TColor SampleBack() { return PixelAt(w, 60, 134); }

  Tfo5Netscape* w = nullptr;
};

}  // namespace

// The controls whose place the window's form gives.
TEST_F(BrowsersWindowTest, ControlsStandWhereTheFormPutsThem) {
  EXPECT_EQ(w->pa5Fore->geometry(), QRect(10, 20, 135, 81));
  EXPECT_EQ(w->pa5Back->geometry(), QRect(155, 20, 130, 81));
  EXPECT_EQ(w->la5PCandMac->pos(), QPoint(364, 5));
  EXPECT_EQ(w->la5Mac->pos(), QPoint(555, 5));
  EXPECT_EQ(w->la5Text1->pos(), QPoint(16, 287));
  EXPECT_EQ(w->la5Text2->pos(), QPoint(15, 330));
}

TEST_F(BrowsersWindowTest, StartsWithWhiteOnBlackAndPaintsBothPanels) {
  // This window starts with white on black, the reverse of the names window.
  EXPECT_EQ(w->ed5Fore->text(), "FFFFFF");
  EXPECT_EQ(w->ed5Back->text(), "000000");
  EXPECT_EQ(SampleFore(), platform::kWhite);
  EXPECT_EQ(SampleBack(), platform::kBlack);
  EXPECT_EQ(PixelAt(w, 50, 124), platform::kWhite);  // the sample's outline

  for (int r = 0; r < kWebRows; ++r)
    for (int c = 0; c < kWebColumns; ++c) {
      // Patches lie 20 pixels apart with no gap, so the outline is checked at a patch's top-left
      // pixel and the fill at its middle.
      const int x = kWebLeft + 20 * c, y = kBrowserTop + 20 * r;
      // The web palette is stored row by row, 12 to a row.
      ASSERT_EQ(PixelAt(w, x + 10, y + 10), ColourTextToValue(w->WebPalette[12 * r + c]))
          << r << "," << c;
      ASSERT_EQ(PixelAt(w, x, y), platform::kBlack) << r << "," << c;
    }
  for (int r = 0; r < kMacRows; ++r)
    for (int c = 0; c < kMacColumns; ++c) {
      const int x = kMacLeft + 20 * c, y = kBrowserTop + 20 * r;
      ASSERT_EQ(PixelAt(w, x + 10, y + 10), ColourTextToValue(MacPalette[2 * r + c]))
          << r << "," << c;
      // Mac patches are outlined at their bottom-right pixel, 19 pixels in, instead of the
      // top-left.
      ASSERT_EQ(PixelAt(w, x + 19, y + 19), platform::kBlack) << r << "," << c;
    }
  // The gap between the two panels keeps the window colour.
  EXPECT_EQ(PixelAt(w, 550, 100), platform::kWindowColour);  // the gap
}

TEST_F(BrowsersWindowTest, PickingSetsOneSideByButtonAndMissesChangeNothing) {
  struct Case {
    Qt::MouseButton button;
    int x, y;
    QString fore, back;
  };
  // By these cases the web grid covers x 300 to 539 and y 20 to 379, which is 12 columns and 18
  // rows. The Mac grid covers x 560 to 599 and y 20 to 419, which is 2 columns and 20 rows. Points
  // at x 540 to 559, or just past either grid, miss and change nothing.
  const Case cases[] = {
      {Qt::LeftButton, 300, 20, "000000", "000000"},
      {Qt::LeftButton, 319, 39, "000000", "000000"},
      {Qt::LeftButton, 320, 20, "000033", "000000"},
      {Qt::LeftButton, 520, 20, "0033FF", "000000"},
      {Qt::LeftButton, 539, 379, "FFFFFF", "000000"},
      {Qt::RightButton, 560, 20, "FFFFFF", "000011"},
      {Qt::RightButton, 579, 419, "FFFFFF", "DDDDDD"},
      {Qt::RightButton, 599, 419, "FFFFFF", "EEEEEE"},
      {Qt::MiddleButton, 420, 200, "FFFFFF", "993300"},
      {Qt::LeftButton, 540, 20, "FFFFFF", "000000"},
      {Qt::RightButton, 559, 100, "FFFFFF", "000000"},
      {Qt::LeftButton, 600, 20, "FFFFFF", "000000"},
      {Qt::RightButton, 300, 380, "FFFFFF", "000000"},
      {Qt::LeftButton, 560, 420, "FFFFFF", "000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " button " << int(c.button));
    // Reset to the start-up pair before each case, so every case is judged on its own click.
    w->FormCreate();
    w->Refresh();
    ClickAt(w, c.x, c.y, c.button);
    EXPECT_EQ(w->ed5Fore->text(), c.fore);
    EXPECT_EQ(w->ed5Back->text(), c.back);
    EXPECT_EQ(w->BrowsersForeHex, c.fore);
    EXPECT_EQ(w->BrowsersBackHex, c.back);
    EXPECT_EQ(SampleFore(), ColourTextToValue(c.fore));
    EXPECT_EQ(SampleBack(), ColourTextToValue(c.back));
    // SharedForeHex is assumed to hold white at start-up, so any write by a pick would show here.
    EXPECT_EQ(SharedForeHex, "FFFFFF");  // the shared colours are never touched here
    EXPECT_FALSE(BackChanged);
  }
}

TEST_F(BrowsersWindowTest, CopyButtonsCopyExactlyTheirEditsText) {
  // (410, 110) is column 5, since 300 + 5 x 20 = 400, and row 4, since 20 + 4 x 20 = 100. (580,
  // 60) is Mac column 1, row 2.
  ClickAt(w, 410, 110);                  // left panel, row 4, column 5
  ClickAt(w, 580, 60, Qt::RightButton);  // right panel, row 2, column 1
  const QString fore = w->ed5Fore->text(), back = w->ed5Back->text();
  EXPECT_EQ(fore, "3366FF");
  EXPECT_EQ(back, "000088");
  Click(w->bb5ForeCopy);
  EXPECT_EQ(clipboard.text, fore);
  // BitBtn1 is the background's copy button.
  Click(w->BitBtn1);
  EXPECT_EQ(clipboard.text, back);
}

TEST_F(BrowsersWindowTest, HandOverWritesThePairRaisesBothFlagsAndShowsTheColourWindow) {
  ClickAt(w, 320, 20);
  ClickAt(w, 560, 20, Qt::RightButton);
  w->bu5All->click();
  ExpectHandOver(w, "000033", "000011");
  // "11" is the blue part of the background text 000011.
  EXPECT_EQ(fo2all->ed2BackBlueHex->text(), "11");
}

TEST_F(BrowsersWindowTest, NavigationButtonsSwitchWindowsAndComingBackKeepsTheChoice) {
  ClickAt(w, 320, 20);
  const std::pair<QAbstractButton*, QWidget*> cases[] = {
      {w->bu5HTML, fo3Names},
      {w->bu5Screen, fo6Picker},
      {w->bb5MainMenu, fo1Start},
  };
  for (const auto& [button, target] : cases) {
    w->show();
    Pump();
    // Checked on each return, so the choice must survive every trip away.
    EXPECT_EQ(w->ed5Fore->text(), "000033");
    for (QWidget* other : {static_cast<QWidget*>(fo3Names), static_cast<QWidget*>(fo6Picker),
                           static_cast<QWidget*>(fo1Start)})
      other->hide();
    Click(button);
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(ForeChanged || BackChanged);
  }
  // Button1 ends the program, as the close box does below.
  Click(w->Button1);
  EXPECT_EQ(application.terminations, 1);
  w->show();
  Pump();
  w->close();  // the close box ends the program too
  EXPECT_EQ(application.terminations, 2);
}
