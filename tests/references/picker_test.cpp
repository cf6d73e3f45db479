// The screen colour picker driven as a user does, over a fake screen with a known picture.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app/Startform.h"
#include "colour/All.h"
#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "references/Namespage.h"
#include "references/Netscape.h"
#include "references/Picker.h"
#include "references/screen_sample.h"
#include "tests/support/window_fixture.h"

using platform::TColor;

namespace {

// Every screen pixel has its own colour: red and green from the low bits of x and y,
// blue from their high bits.
QRgb ScreenPixel(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)); }
QString ScreenText(int x, int y) {
  const QRgb p = ScreenPixel(x, y);
  return QString::asprintf("%02X%02X%02X", qRed(p), qGreen(p), qBlue(p));
}

void PaintScreenPixels(QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, ScreenPixel(x, y));
}

// A mouse event at a point of a window given in fractions of a point, as Wayland gives it.
void SendMouse(QWindow* window, QEvent::Type type, QPointF at,
               Qt::MouseButton button = Qt::NoButton) {
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
  QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
}

class PickerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PaintScreenPixels(screen.picture);
    screen.clientOrigin = kOrigin;
    picker = fo6Picker;
    Click(fo1Start->bu1Picker);
    ASSERT_EQ(OnlyVisibleWindow(), picker);
  }

  // A drag that starts on the window and ends with the cursor at a screen point.
  void DragToScreen(Qt::MouseButton button, QPoint screenPoint) {
    PressAt(picker, 20, 20, button);
    const QPoint client = screenPoint - kOrigin;
    MoveTo(picker, client.x(), client.y());
    ReleaseAt(picker, client.x(), client.y(), button);
  }

  TColor Surface(int x, int y) { return PixelAt(picker, x, y); }
  TColor SwatchInside(const QRect& swatch) {
    return Surface(swatch.center().x(), swatch.center().y());
  }

  // The desktop as a Wayland session shows it: only a picture of it can be had, at `scale`
  // pixels a point of the window system's screen.
  void ReadOnlyAsAPicture(int scale = 1) {
    screen.reading = platform::ScreenReading::Snapshot;
    screen.picture =
        QImage(QGuiApplication::primaryScreen()->geometry().size() * scale, QImage::Format_RGB32);
    PaintScreenPixels(screen.picture);
  }
  // The still picture's window on the primary screen.
  QWindow* FrozenWindow() {
    return picker->Frozen() ? picker->Frozen()->Windows().front() : nullptr;
  }

  static constexpr QPoint kOrigin{200, 108};
  Tfo6Picker* picker = nullptr;
};

TEST_F(PickerTest, StartsWithWhiteOnBothSidesAndBlankViews) {
  EXPECT_EQ(picker->ed6Hexval->text(), "FFFFFF");
  EXPECT_EQ(picker->ed6back->text(), "FFFFFF");
  EXPECT_EQ(SharedForeHex, "FFFFFF");
  EXPECT_EQ(SharedBackHex, "FFFFFF");  // the main menu's black background is overwritten
  EXPECT_FALSE(ForeChanged);
  EXPECT_FALSE(BackChanged);
  EXPECT_TRUE(picker->ed6Hexval->isReadOnly());
  EXPECT_TRUE(picker->ed6back->isReadOnly());

  // Swatches: white, black outline, under their edit boxes and left of the copy buttons.
  EXPECT_EQ(picker->ForeSwatch(), QRect(75, 39, 28, 25));
  EXPECT_EQ(picker->BackSwatch(), QRect(144, 39, 28, 25));
  for (const QRect& s : {picker->ForeSwatch(), picker->BackSwatch()}) {
    EXPECT_EQ(SwatchInside(s), platform::kWhite);
    EXPECT_EQ(Surface(s.left(), s.top()), platform::kBlack);
    EXPECT_EQ(Surface(s.right(), s.bottom()), platform::kBlack);
  }
  // Both views: a black frame round the window colour.
  EXPECT_EQ(Surface(8, 10), platform::kBlack);
  EXPECT_EQ(Surface(64, 66), platform::kBlack);
  EXPECT_EQ(Surface(36, 38), platform::kWindowColour);
  EXPECT_EQ(Surface(8, 75), platform::kBlack);
  EXPECT_EQ(Surface(20, 87), platform::kBlack);
  EXPECT_EQ(Surface(14, 81), platform::kWindowColour);
  // The rainbow strip along the bottom.
  for (int column : {0, 35, 69, 104, 139, 174, 209}) {
    EXPECT_EQ(Surface(column, 125), *SpectrumColumnColour(column, 210, true)) << column;
    EXPECT_EQ(Surface(column, 144), *SpectrumColumnColour(column, 210, true)) << column;
  }
  EXPECT_EQ(Surface(100, 124), platform::kWindowColour);
}

TEST_F(PickerTest, LeftDragPicksTheForegroundAndShowsBothViews) {
  PressAt(picker, 20, 20, Qt::LeftButton);
  MoveTo(picker, 50, 60);  // screen point (250, 168)

  const QString expected = ScreenText(250, 168);
  EXPECT_EQ(picker->ed6Hexval->text(), expected);
  EXPECT_EQ(SharedForeHex, expected);
  EXPECT_EQ(picker->PickerForeHex, expected);
  EXPECT_EQ(SwatchInside(picker->ForeSwatch()), platform::FromQRgb(ScreenPixel(250, 168)));
  EXPECT_EQ(Surface(picker->ForeSwatch().left(), picker->ForeSwatch().top()), platform::kBlack);
  // The other side and the flags are left alone.
  EXPECT_EQ(picker->ed6back->text(), "FFFFFF");
  EXPECT_EQ(SharedBackHex, "FFFFFF");
  EXPECT_EQ(SwatchInside(picker->BackSwatch()), platform::kWhite);
  EXPECT_FALSE(ForeChanged);
  EXPECT_FALSE(BackChanged);

  // Actual size at (9, 76): the 11 x 11 screen pixels from (245, 163).
  for (int j = 0; j < 11; ++j)
    for (int i = 0; i < 11; ++i)
      ASSERT_EQ(Surface(9 + i, 76 + j), platform::FromQRgb(ScreenPixel(245 + i, 163 + j)))
          << i << "," << j;
  // Five times at (9, 11), with the cross-hair over the picked pixel's block.
  EXPECT_EQ(Surface(9 + 0, 11 + 0), platform::FromQRgb(ScreenPixel(245, 163)));
  EXPECT_EQ(Surface(9 + 54, 11 + 54), platform::FromQRgb(ScreenPixel(255, 173)));
  EXPECT_EQ(Surface(9 + 25, 11 + 25), platform::FromQRgb(ScreenPixel(250, 168)));
  EXPECT_EQ(Surface(9 + 27, 11 + 23), platform::kBlack);
  EXPECT_EQ(Surface(9 + 31, 11 + 27), platform::kBlack);
  EXPECT_EQ(Surface(9 + 32, 11 + 27), platform::FromQRgb(ScreenPixel(251, 168)));

  // Every move reads the screen afresh; the release keeps the last colour.
  MoveTo(picker, 60, 60);
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(260, 168));
  ReleaseAt(picker, 60, 60, Qt::LeftButton);
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(260, 168));
  EXPECT_EQ(screen.grabs, 2);
}

TEST_F(PickerTest, RightAndMiddleButtonsPickTheBackground) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    const QPoint target = button == Qt::RightButton ? QPoint(300, 400) : QPoint(301, 402);
    DragToScreen(button, target);
    EXPECT_EQ(picker->ed6back->text(), ScreenText(target.x(), target.y()));
    EXPECT_EQ(SharedBackHex, ScreenText(target.x(), target.y()));
    EXPECT_EQ(picker->PickerBackHex, ScreenText(target.x(), target.y()));
    EXPECT_EQ(SwatchInside(picker->BackSwatch()),
              platform::FromQRgb(ScreenPixel(target.x(), target.y())));
    EXPECT_EQ(picker->ed6Hexval->text(), "FFFFFF");
    EXPECT_EQ(SharedForeHex, "FFFFFF");
    EXPECT_EQ(SwatchInside(picker->ForeSwatch()), platform::kWhite);
  }
}

TEST_F(PickerTest, NothingIsPickedWithoutADrag) {
  // A press and release without a move.
  PressAt(picker, 20, 20, Qt::LeftButton);
  ReleaseAt(picker, 20, 20, Qt::LeftButton);
  // Moves with no button pressed on the window.
  MoveTo(picker, 30, 30);
  MoveTo(picker, 300, 300);
  EXPECT_EQ(screen.grabs, 0);
  EXPECT_EQ(picker->ed6Hexval->text(), "FFFFFF");
  EXPECT_EQ(picker->ed6back->text(), "FFFFFF");
  EXPECT_EQ(SharedForeHex, "FFFFFF");
  EXPECT_EQ(Surface(36, 38), platform::kWindowColour);
}

TEST_F(PickerTest, NearTheScreenEdgesTheSampleStopsAndItsCentreIsTaken) {
  const struct {
    QPoint cursor;
    QPoint picked;
  } cases[] = {
      {{2, 3}, {5, 5}},           {{-30, -30}, {5, 5}},
      {{1023, 767}, {1018, 762}}, {{2000, 2000}, {1018, 762}},
      {{1023, 100}, {1018, 100}}, {{500, 0}, {500, 5}},
  };
  for (const auto& c : cases) {
    DragToScreen(Qt::LeftButton, c.cursor);
    EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(c.picked.x(), c.picked.y()))
        << c.cursor.x() << "," << c.cursor.y();
  }
}

TEST_F(PickerTest, RealMouseEventsDragBeyondTheWindow) {
  QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(30, 30));
  QTest::mouseMove(picker, QPoint(400, 500));  // far outside the 210 x 146 window
  QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(400, 500));
  Pump();
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(600, 608));
  EXPECT_FALSE(picker->Picking);

  QTest::mousePress(picker, Qt::RightButton, {}, QPoint(30, 30));
  QTest::mouseMove(picker, QPoint(-100, -50));
  QTest::mouseRelease(picker, Qt::RightButton, {}, QPoint(-100, -50));
  Pump();
  EXPECT_EQ(picker->ed6back->text(), ScreenText(100, 58));
}

TEST_F(PickerTest, PicksThePureHuesOffItsOwnRainbowStrip) {
  // The screen shows the window itself at its client origin.
  screen.picture.fill(Qt::white);
  {
    QPainter p(&screen.picture);
    p.drawImage(kOrigin, picker->Surface());
  }
  const std::pair<int, const char*> cases[] = {
      {0, "FF0000"},   {35, "FFFF00"},  {69, "00FF00"},  {104, "00FFFF"},
      {139, "0000FF"}, {174, "FF00FF"}, {209, "FF0000"},
  };
  for (const auto& [column, colour] : cases) {
    DragToScreen(Qt::LeftButton, kOrigin + QPoint(column, 135));
    EXPECT_EQ(picker->ed6Hexval->text(), colour) << "column " << column;
  }
}

TEST_F(PickerTest, EveryRepaintRepublishesThePicksAndBlanksTheViews) {
  DragToScreen(Qt::LeftButton, {250, 168});
  DragToScreen(Qt::RightButton, {300, 400});
  // Another window publishes its own colours meanwhile.
  SharedForeHex = "123456";
  SharedBackHex = "654321";

  picker->Refresh();
  EXPECT_EQ(SharedForeHex, ScreenText(250, 168));
  EXPECT_EQ(SharedBackHex, ScreenText(300, 400));
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(250, 168));
  EXPECT_EQ(SwatchInside(picker->BackSwatch()), platform::FromQRgb(ScreenPixel(300, 400)));
  EXPECT_EQ(Surface(36, 38), platform::kWindowColour);
  EXPECT_EQ(Surface(14, 81), platform::kWindowColour);

  // To the main menu and back: the last picks again, the views blank.
  Click(picker->bu6Menu);
  EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
  SharedForeHex = "123456";
  picker->show();
  Pump();
  EXPECT_EQ(SharedForeHex, ScreenText(250, 168));
  EXPECT_EQ(picker->ed6back->text(), ScreenText(300, 400));
  EXPECT_EQ(Surface(36, 38), platform::kWindowColour);
  EXPECT_FALSE(ForeChanged);
}

TEST_F(PickerTest, TwentyFourBitRaisesBothFlagsAndShowsTheColourWindow) {
  DragToScreen(Qt::LeftButton, {250, 168});
  DragToScreen(Qt::MiddleButton, {300, 400});
  // The click itself, before the colour window has painted and taken the hand-over.
  picker->bu624bit->click();
  EXPECT_TRUE(picker->SampleImage.isNull());
  EXPECT_TRUE(picker->ZoomImage.isNull());
  ExpectHandOver(picker, ScreenText(250, 168), ScreenText(300, 400));
  EXPECT_EQ(OnlyVisibleWindow(), fo2all);
}

TEST_F(PickerTest, OtherColourWindowsSeeThePicksOnlyThrough24Bit) {
  const QString fore = ScreenText(250, 168);
  const QString back = ScreenText(300, 400);
  DragToScreen(Qt::LeftButton, {250, 168});
  DragToScreen(Qt::RightButton, {300, 400});

  // Visiting the colour windows from the menu: each keeps its own colours.
  Click(picker->bu6Menu);
  Click(fo1Start->bu1AllColours);
  EXPECT_NE(fo2all->ed2ForeHexValue->text(), fore);
  EXPECT_NE(fo2all->ed2BackHexValue->text(), back);
  Click(fo2all->bu2Special);  // "Menu"
  Click(fo1Start->bu1HTMLColours);
  EXPECT_EQ(fo3Names->ed3ForeHex->text(), fo3Names->NamesForeHex);
  EXPECT_NE(fo3Names->ed3ForeHex->text(), fore);
  Click(fo3Names->bb3MainMenu);
  Click(fo1Start->bu1Browsers);
  EXPECT_EQ(fo5Netscape->ed5Fore->text(), fo5Netscape->BrowsersForeHex);
  EXPECT_NE(fo5Netscape->ed5Fore->text(), fore);
  Click(fo5Netscape->bb5MainMenu);

  // Back in the picker, whose repaint publishes its picks again, "24 bit " hands them over.
  Click(fo1Start->bu1Picker);
  Click(picker->bu624bit);
  ASSERT_EQ(OnlyVisibleWindow(), fo2all);
  EXPECT_EQ(fo2all->ed2ForeHexValue->text(), fore);
  EXPECT_EQ(fo2all->ed2BackHexValue->text(), back);
  EXPECT_FALSE(ForeChanged);
  EXPECT_FALSE(BackChanged);
}

TEST_F(PickerTest, CopyButtonsCopyTheirEditsText) {
  DragToScreen(Qt::LeftButton, {250, 168});
  DragToScreen(Qt::RightButton, {300, 400});
  Click(picker->bb6ForeCopy);
  EXPECT_EQ(clipboard.text, ScreenText(250, 168));
  Click(picker->bb6BackCopy);
  EXPECT_EQ(clipboard.text, ScreenText(300, 400));
  EXPECT_EQ(picker->bb6ForeCopy->toolTip(), "Copy foreground value to clipboard");
  EXPECT_EQ(picker->bb6BackCopy->toolTip(), "Copy background value to clipboard");
}

TEST_F(PickerTest, QuitAndCloseEndTheProgram) {
  Click(picker->bu6quit);
  EXPECT_EQ(application.terminations, 1);
  picker->close();
  Pump();
  EXPECT_EQ(application.terminations, 2);
  EXPECT_TRUE(picker->SampleImage.isNull());
}

TEST_F(PickerTest, WhereNothingReadsTheScreenTheUserIsToldAndNoColourChanges) {
  screen.readable = false;
  for (const auto reading : {platform::ScreenReading::Live, platform::ScreenReading::Snapshot}) {
    screen.reading = reading;
    dialogs.asked.clear();
    DragToScreen(Qt::LeftButton, {300, 400});
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Screen colour picker");
    EXPECT_EQ(dialogs.asked[0].text,
              "This desktop does not let programs read the screen, so no colour can be picked "
              "from it.");
    EXPECT_EQ(picker->ed6Hexval->text(), "FFFFFF");
    EXPECT_EQ(SharedForeHex, "FFFFFF");
    EXPECT_EQ(SwatchInside(picker->ForeSwatch()), platform::kWhite);
    EXPECT_EQ(Surface(36, 38), platform::kWindowColour);  // no view of an empty picture
    EXPECT_FALSE(picker->Picking);
    EXPECT_EQ(picker->Frozen(), nullptr);
  }
  EXPECT_EQ(screen.colourPicks, 2);  // the desktop's own picker was asked, and had nothing
}

TEST_F(PickerTest, TheDesktopsOwnPickerGivesOneColourWhereNoPictureCanBeHad) {
  screen.reading = platform::ScreenReading::Snapshot;
  screen.readable = false;
  screen.pickedColour = platform::RGBValue(0x12, 0x34, 0x56);
  PressAt(picker, 20, 20, Qt::RightButton);
  ReleaseAt(picker, 20, 20, Qt::RightButton);
  EXPECT_EQ(picker->ed6back->text(), "123456");
  EXPECT_EQ(SharedBackHex, "123456");
  EXPECT_EQ(SwatchInside(picker->BackSwatch()), platform::RGBValue(0x12, 0x34, 0x56));
  EXPECT_EQ(picker->ed6Hexval->text(), "FFFFFF");
  EXPECT_EQ(Surface(36, 38), platform::kWindowColour);  // one colour, no view around it
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(PickerTest, OnAPictureOfTheScreenThePointerPicksAsOnTheLiveScreen) {
  ReadOnlyAsAPicture();
  PressAt(picker, 20, 20, Qt::LeftButton);
  ReleaseAt(picker, 20, 20, Qt::LeftButton);  // the pick goes on over the picture
  ASSERT_NE(FrozenWindow(), nullptr);
  EXPECT_TRUE(FrozenWindow()->isVisible());
  EXPECT_TRUE(picker->Picking);
  EXPECT_EQ(screen.snapshots, 1);

  // Moves with no button follow the side of the press, from the one picture.
  QTest::mouseMove(FrozenWindow(), QPoint(300, 400));
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(300, 400));
  EXPECT_EQ(SharedForeHex, ScreenText(300, 400));
  EXPECT_EQ(SwatchInside(picker->ForeSwatch()), platform::FromQRgb(ScreenPixel(300, 400)));
  EXPECT_EQ(Surface(34, 36), platform::FromQRgb(ScreenPixel(300, 400)));  // the zoom's centre
  EXPECT_EQ(Surface(36, 36), platform::kBlack);                           // its cross-hair
  QTest::mouseMove(FrozenWindow(), QPoint(2, 3));  // the sample stops at the screen's edge
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(5, 5));
  EXPECT_EQ(screen.snapshots, 1);
  EXPECT_EQ(screen.grabs, 0);

  // A click with another button picks the background, and the foreground, which only
  // followed the pointer, gets its colour back.
  QTest::mousePress(FrozenWindow(), Qt::RightButton, {}, QPoint(301, 402));
  QTest::mouseRelease(FrozenWindow(), Qt::RightButton, {}, QPoint(301, 402));
  Pump();
  EXPECT_EQ(picker->ed6back->text(), ScreenText(301, 402));
  EXPECT_EQ(picker->PickerBackHex, ScreenText(301, 402));
  EXPECT_EQ(picker->ed6Hexval->text(), "FFFFFF");
  EXPECT_EQ(SharedForeHex, "FFFFFF");
  EXPECT_EQ(picker->Frozen(), nullptr);
  EXPECT_FALSE(picker->Picking);

  // The left button, pressed on the picture and dragged, keeps the last colour.
  PressAt(picker, 20, 20, Qt::LeftButton);
  QTest::mousePress(FrozenWindow(), Qt::LeftButton, {}, QPoint(50, 60));
  QTest::mouseMove(FrozenWindow(), QPoint(70, 80));
  QTest::mouseRelease(FrozenWindow(), Qt::LeftButton, {}, QPoint(70, 80));
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(70, 80));
  EXPECT_EQ(picker->ed6back->text(), ScreenText(301, 402));
}

TEST_F(PickerTest, EscapeOnThePicturePutsBothColoursBack) {
  ReadOnlyAsAPicture();
  DragToScreen(Qt::RightButton, {});  // a press, no pick yet
  QTest::mouseMove(FrozenWindow(), QPoint(100, 100));
  QTest::mousePress(FrozenWindow(), Qt::LeftButton, {}, QPoint(120, 130));
  QTest::mouseRelease(FrozenWindow(), Qt::LeftButton, {}, QPoint(120, 130));
  ASSERT_EQ(picker->ed6Hexval->text(), ScreenText(120, 130));

  PressAt(picker, 20, 20, Qt::RightButton);
  QTest::mouseMove(FrozenWindow(), QPoint(200, 210));
  ASSERT_EQ(picker->ed6back->text(), ScreenText(200, 210));
  QTest::keyClick(FrozenWindow(), Qt::Key_Escape);
  Pump();
  EXPECT_EQ(picker->Frozen(), nullptr);
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(120, 130));
  EXPECT_EQ(picker->ed6back->text(), "FFFFFF");
  EXPECT_EQ(SharedBackHex, "FFFFFF");
  EXPECT_EQ(SwatchInside(picker->BackSwatch()), platform::kWhite);
}

TEST_F(PickerTest, AtAScaleOfTwoThePixelUnderThePointerIsTakenExactly) {
  ReadOnlyAsAPicture(2);
  PressAt(picker, 20, 20, Qt::LeftButton);
  // Half a point apart: two neighbouring pixels of the picture.
  for (const auto& [at, pixel] : {std::pair{QPointF(100, 50), QPoint(200, 100)},
                                  std::pair{QPointF(100.5, 50.5), QPoint(201, 101)}}) {
    SendMouse(FrozenWindow(), QEvent::MouseMove, at);
    EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(pixel.x(), pixel.y()));
  }
}

TEST_F(PickerTest, TheCopyOfThePickerOnThePictureKeepsOutOfThePointersWay) {
  ReadOnlyAsAPicture();
  PressAt(picker, 20, 20, Qt::LeftButton);
  const QRect first = picker->Frozen()->MirrorPlace();
  EXPECT_EQ(first, QRect(QPoint(8, 8), picker->size()));
  QTest::mouseMove(FrozenWindow(), QPoint(400, 400));
  EXPECT_EQ(picker->Frozen()->MirrorPlace(), first);
  QTest::mouseMove(FrozenWindow(), first.center());
  EXPECT_GT(picker->Frozen()->MirrorPlace().left(), first.center().x() + 48);
  EXPECT_EQ(picker->ed6Hexval->text(), ScreenText(first.center().x(), first.center().y()));
}

}  // namespace
