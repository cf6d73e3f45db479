// The special characters map driven as a user does.
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "app/Startform.h"
#include "references/Special.h"
#include "references/character_map.h"
#include "tests/support/window_fixture.h"

using platform::TColor;

namespace {

// Reaches the special characters window the way a user does, then gives each test helpers that
// find a cell by its text position.
class SpecialTest : public WindowTest {
 protected:
  // The assert fails the test unless the main menu hands over, leaving the special window as the
  // only one visible.
  void SetUp() override {
    WindowTest::SetUp();
    special = fo7Special;
    Click(fo1Start->bu1SpecialChars);
    ASSERT_EQ(OnlyVisibleWindow(), special);
  }

  // The point lies 5 right and 10 below the text position, inside the frame that spans -5 to 14
  // across and 0 to 20 down, so the click falls within the cell.
  void ClickCell(int n) {
    const QPoint at = CellTextPosition(n);
    ClickAt(special, at.x() + 5, at.y() + 10);
  }
  // The four corners of a cell's selection frame.
  std::vector<QPoint> FrameCorners(int n) {
    const QPoint at = CellTextPosition(n);
    return {at + QPoint(-5, 0), at + QPoint(14, 0), at + QPoint(14, 20), at + QPoint(-5, 20)};
  }
  // All eight points must carry the colour, the four corners and the middle of each edge, so a
  // partly drawn frame does not pass.
  bool Framed(int n, TColor colour) {
    for (const QPoint& p : FrameCorners(n))
      if (PixelAt(special, p.x(), p.y()) != colour) return false;
    // A point along each edge too.
    const QPoint at = CellTextPosition(n);
    return PixelAt(special, at.x() + 5, at.y()) == colour &&
           PixelAt(special, at.x() - 5, at.y() + 10) == colour &&
           PixelAt(special, at.x() + 14, at.y() + 10) == colour &&
           PixelAt(special, at.x() + 5, at.y() + 20) == colour;
  }

  // Points at the global window that WindowTest creates and destroys; the fixture does not own it.
  Tfo7Special* special = nullptr;
};

// Cell 1 is the space: its reference is &#32;, it has no entity name, and both boxes are
// read-only.
TEST_F(SpecialTest, OpensWithTheSpaceSelected) {
  EXPECT_EQ(special->ed7Decimal->text(), "&#32;");
  EXPECT_EQ(special->ed7Name->text(), "");
  EXPECT_TRUE(special->ed7Decimal->isReadOnly());
  EXPECT_TRUE(special->ed7Name->isReadOnly());
  EXPECT_TRUE(Framed(1, platform::kRed));
  EXPECT_EQ(special->SelectedCell, 1);
}

// A red channel below 80 counts as dark ink. The space, cell 1, is skipped because it draws no
// glyph.
TEST_F(SpecialTest, PaintsEveryCharacterInsideABlackFrame) {
  // Every cell but the space holds some dark ink of its glyph.
  for (int n = 2; n <= kCellCount; ++n) {
    const QPoint at = CellTextPosition(n);
    bool ink = false;
    // The scan stays inside the frame's lines, from y+1 and x-4 up to x+13, so only the glyph can
    // supply ink.
    for (int y = at.y() + 1; y < at.y() + 20 && !ink; ++y)
      for (int x = at.x() - 4; x < at.x() + 14 && !ink; ++x)
        ink = platform::RedOf(PixelAt(special, x, y)) < 80;
    EXPECT_TRUE(ink) << "cell " << n << " code " << CellCode(n);
  }
  // The frame, 2 pixels wide, along each side.
  for (const QPoint p : {QPoint(200, 7), QPoint(278, 150), QPoint(200, 333), QPoint(113, 150)})
    EXPECT_EQ(PixelAt(special, p.x(), p.y()), platform::kBlack) << p.x() << "," << p.y();
  // Points three pixels beyond the top and bottom sides keep the window colour, which limits the
  // frame's thickness.
  EXPECT_EQ(PixelAt(special, 200, 4), platform::kWindowColour);
  EXPECT_EQ(PixelAt(special, 200, 336), platform::kWindowColour);
}

// (116,10) and (135,29) both fall in the first cell and (136,10) in the second, so a cell is 20
// pixels wide. An empty name means the character has no entity name.
TEST_F(SpecialTest, ClickingACellShowsItsReferenceAndName) {
  const struct {
    int x, y;
    const char* value;
    const char* name;
  } cases[] = {
      {116, 10, "&#32;", ""},         {135, 29, "&#32;", ""},
      {136, 10, "&#33;", ""},         {275, 329, "&#255;", "&yuml;"},
      {165, 95, "&#162;", ""},        {185, 95, "&#163;", ""},
      {145, 115, "&#169;", "&copy;"}, {245, 195, "&#206;", "&Icirc;"},
      {265, 195, "&#207;", "&Iuml;"}, {205, 255, "&#228;", "&auml;"},
  };
  for (const auto& c : cases) {
    ClickAt(special, c.x, c.y);
    EXPECT_EQ(special->ed7Decimal->text(), c.value) << c.x << "," << c.y;
    EXPECT_EQ(special->ed7Name->text(), c.name) << c.x << "," << c.y;
  }
}

// Cell 1's left edge going back to the window colour shows that the old red frame is erased, not
// just drawn over.
TEST_F(SpecialTest, ANewSelectionMovesTheRedFrame) {
  ClickCell(2);
  EXPECT_TRUE(Framed(2, platform::kRed));
  EXPECT_FALSE(Framed(1, platform::kRed));
  EXPECT_EQ(PixelAt(special, 115, 20), platform::kWindowColour);  // left edge of cell 1
  // Any button selects, on its release.
  ClickAt(special, 145, 115, Qt::RightButton);
  // (145,115) is the &copy; cell from the click table.
  EXPECT_EQ(special->SelectedCell, 42);
  EXPECT_TRUE(Framed(42, platform::kRed));
  EXPECT_EQ(PixelAt(special, 135, 20), platform::kWindowColour);  // left edge of cell 2
}

// Each point lies just outside the grid on one side, or far from it. The earlier selection, its
// boxes and its red frame must all survive.
TEST_F(SpecialTest, ClicksOutsideTheGridChangeNothing) {
  ClickCell(42);
  for (const QPoint p : {QPoint(115, 100), QPoint(276, 100), QPoint(200, 9), QPoint(200, 330),
                         QPoint(113, 7), QPoint(50, 240)}) {
    ClickAt(special, p.x(), p.y());
    EXPECT_EQ(special->ed7Decimal->text(), "&#169;") << p.x() << "," << p.y();
    EXPECT_EQ(special->ed7Name->text(), "&copy;");
  }
  EXPECT_TRUE(Framed(42, platform::kRed));
}

// Hiding and showing forces a repaint, and the repaint puts the selection back on the space.
TEST_F(SpecialTest, EveryRepaintReturnsTheSelectionToTheFirstCell) {
  ClickCell(106);
  EXPECT_EQ(special->ed7Name->text(), "&eacute;");
  special->hide();
  special->show();
  Pump();
  EXPECT_EQ(special->ed7Decimal->text(), "&#32;");
  EXPECT_EQ(special->ed7Name->text(), "");
  EXPECT_TRUE(Framed(1, platform::kRed));
  EXPECT_FALSE(Framed(106, platform::kRed));
}

// The clipboard is the double installed by ServicesTest. Its writes counter shows that the unnamed
// cell 35 causes no write at all.
TEST_F(SpecialTest, CopyButtonsCopyTheBoxesText) {
  ClickCell(106);
  Click(special->BitBtn1);
  EXPECT_EQ(clipboard.text, "&#233;");
  Click(special->BitBtn2);
  EXPECT_EQ(clipboard.text, "&eacute;");
  EXPECT_EQ(special->BitBtn1->toolTip(), "Copy character value to clipboard");
  EXPECT_EQ(special->BitBtn2->toolTip(), "Copy character name to clipboard");

  // A character without a name: nothing to copy, the clipboard keeps its text.
  ClickCell(35);
  const int writes = clipboard.writes;
  Click(special->BitBtn2);
  EXPECT_EQ(clipboard.text, "&eacute;");
  EXPECT_EQ(clipboard.writes, writes);
}

// The longest references still show whole, "&" to ";", in their boxes.
TEST_F(SpecialTest, TheLongestReferencesShowWholeInTheirBoxes) {
  // Builds a frame option from the box and asks the style to turn the text width, plus 2 pixels on
  // each side, into the outer width the box would need.
  const auto widthFor = [](platform::Edit* box, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const int margins = 2 * 2;  // the line edit's own margin on each side of the text
    const QSize inner(box->fontMetrics().horizontalAdvance(text) + margins, box->height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, box).width();
  };
  // The widest reference and the widest name over all cells must each fit within their own box.
  int widestValue = 0, widestName = 0;
  for (int n = 1; n <= kCellCount; ++n) {
    widestValue = std::max(widestValue, widthFor(special->ed7Decimal, CharacterReference(n)));
    widestName = std::max(widestName, widthFor(special->ed7Name, EntityNames[n]));
  }
  EXPECT_LE(widestValue, special->ed7Decimal->width());
  EXPECT_LE(widestName, special->ed7Name->width());
}

// Main menu hands back to the start window. Quit counts one termination, and closing the window
// counts a second.
TEST_F(SpecialTest, NavigationButtons) {
  EXPECT_EQ(special->bu724bit->text(), "Main menu");
  Click(special->bu724bit);
  EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
  Click(special->bu7Quit);
  EXPECT_EQ(application.terminations, 1);
  special->close();
  Pump();
  EXPECT_EQ(application.terminations, 2);
}

}  // namespace
