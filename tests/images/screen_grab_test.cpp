// The "Copy Screen" window driven as a user does: drags from its squares with the pointer's
// screen coordinates shown, "Whole screen", and copies to the clipboard and to a file, taken
// while the window is off the screen.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/Startform.h"
#include "images/ScreenGrab.h"
#include "images/bmp_codec.h"
#include "images/image_headers.h"
#include "images/image_writer.h"
#include "images/screen_copy.h"
#include "tests/images/image_test_support.h"
#include "tests/support/window_fixture.h"

using platform::MouseButton;
using namespace screen_copy;

namespace {

TEST(ScreenCopy, CoordinateTextsArePaddedToTenCharacters) {
  const struct {
    QPoint p;
    const char* text;
  } cases[] = {
      {{640, 480}, "640,480   "},      {{-5, 12}, "-5,12     "},        {{1024, 768}, "1024,768  "},
      {{12345, 67890}, "12345,67890"}, {{-1920, -1080}, "-1920,-1080"},
  };
  for (const auto& c : cases) EXPECT_EQ(CoordinateText(c.p), QString::fromLatin1(c.text));
  EXPECT_EQ(WholeScreenTopText(), QStringLiteral("0,0      "));
}

TEST(ScreenCopy, PressesCountOnTheOutlinesButNotInTheGap) {
  const Squares s = SquaresBeside(QRect(1, 0, 134, 39), QRect(0, 45, 136, 39));
  EXPECT_EQ(s.left, 145);
  EXPECT_EQ(s.topSquareTop, 5);
  EXPECT_EQ(s.bottomSquareTop, 50);
  const struct {
    int x, y;
    Hit hit;
  } cases[] = {
      {145, 5, Hit::Top},   {205, 35, Hit::Top},    {175, 20, Hit::Top},    {175, 36, Hit::None},
      {175, 49, Hit::None}, {175, 50, Hit::Bottom}, {205, 80, Hit::Bottom}, {144, 20, Hit::None},
      {206, 60, Hit::None}, {175, 4, Hit::None},    {175, 81, Hit::None},
  };
  for (const auto& c : cases) EXPECT_EQ(HitSquare(s, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(ScreenCopy, CornersInAnyOrderMarkTheSameArea) {
  EXPECT_EQ(MarkedArea({100, 50}, {300, 250}), QRect(100, 50, 200, 200));
  EXPECT_EQ(MarkedArea({300, 250}, {100, 50}), QRect(100, 50, 200, 200));
  EXPECT_EQ(MarkedArea({300, 50}, {100, 250}), QRect(100, 50, 200, 200));
  EXPECT_EQ(MarkedArea({-1920, -10}, {10, 1070}), QRect(-1920, -10, 1930, 1080));
  EXPECT_TRUE(MarkedArea({100, 50}, {100, 250}).isEmpty());
}

class ScreenGrabTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A screen whose every pixel tells where it is.
    for (int y = 0; y < screen.picture.height(); ++y)
      for (int x = 0; x < screen.picture.width(); ++x) screen.picture.setPixel(x, y, Marker(x, y));
    screen.clientOrigin = QPoint(400, 300);
    clock.step = 50;  // the capture's wait passes in a few readings of the clock
    w = fo9ScreenCopy;
    Click(fo1Start->bu1CopyScreen);
    ASSERT_EQ(OnlyVisibleWindow(), w);
  }

  static QRgb Marker(int x, int y) {
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4 | (y >> 8)) & 0xFF);
  }

  // Presses in a square, moves through client points and releases at the last one.
  void Drag(QPoint press, std::initializer_list<QPoint> through,
            Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(w, b, {}, press);
    QPoint last = press;
    for (QPoint p : through) QTest::mouseMove(w, last = p);
    QTest::mouseRelease(w, b, {}, last);
    Pump();
  }
  // Marks screen corners by dragging from the top square to a and from the bottom to b.
  void Mark(QPoint a, QPoint b) {
    Drag({175, 20}, {a - screen.clientOrigin});
    Drag({175, 65}, {b - screen.clientOrigin});
  }
  void ExpectShowsArea(const QImage& image, const QRect& area) {
    ASSERT_EQ(image.size(), area.size());
    for (QPoint p : {area.topLeft(), area.bottomRight(), area.center()})
      EXPECT_EQ(image.pixel(p - area.topLeft()) | 0xFF000000,
                Marker(p.x() - screen.origin.x(), p.y() - screen.origin.y()));
  }

  // What the squares show, as text drawn on the window.
  QImage SquareContents(bool top) {
    return w->Surface().copy(w->SquareLeft + 2, (top ? w->TopSquareTop : w->BottomSquareTop) + 2,
                             56, 26);
  }

  Tfo9ScreenCopy* w = nullptr;
};

TEST_F(ScreenGrabTest, SquaresAreDrawnInRedBesideTheLabels) {
  EXPECT_EQ(w->SquareLeft, 145);
  EXPECT_EQ(PixelAt(w, 145, 5), platform::kRed);
  EXPECT_EQ(PixelAt(w, 204, 34), platform::kRed);
  EXPECT_EQ(PixelAt(w, 145, 79), platform::kRed);
  EXPECT_EQ(PixelAt(w, 175, 20), platform::kWindowColour);
  EXPECT_EQ(PixelAt(w, 175, 42), platform::kWindowColour);
  EXPECT_EQ(w->bu9WholeScreen->toolTip(), QStringLiteral("Select whole screen for copy"));
  EXPECT_EQ(w->bb9ClipboardCopy->toolTip(), QStringLiteral("Copy selected area to Clipboard"));
  EXPECT_EQ(w->bb9CopyToFile->toolTip(), QStringLiteral("Copy image to file"));
}

TEST_F(ScreenGrabTest, ADragShowsThePointersScreenCoordinatesWhereverItGoes) {
  const QImage empty = SquareContents(true);
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(175, 20));
  QTest::mouseMove(w, QPoint(-405, 12 - 300));  // far outside the window
  EXPECT_EQ(w->TopText, QStringLiteral("-5,12     "));
  EXPECT_NE(SquareContents(true), empty);  // drawn at once
  EXPECT_FALSE(w->TopSet);                 // the corner itself waits for the release
  QTest::mouseMove(w, QPoint(240, 180));
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(240, 180));
  EXPECT_TRUE(w->TopSet);
  EXPECT_EQ(QPoint(w->CornerX1, w->CornerY1), QPoint(640, 480));
  EXPECT_EQ(w->TopText, QStringLiteral("640,480   "));
  // The text stays through a repaint.
  const QImage shown = SquareContents(true);
  w->Refresh();
  EXPECT_EQ(SquareContents(true), shown);
}

TEST_F(ScreenGrabTest, PressRules) {
  Drag({175, 20}, {{10, 10}}, Qt::RightButton);  // the right button does nothing
  EXPECT_FALSE(w->TopSet);
  Drag({175, 42}, {{10, 10}});  // the gap between the squares
  EXPECT_FALSE(w->TopSet);
  EXPECT_FALSE(w->BottomSet);
  Drag({205, 80}, {{10, 10}}, Qt::MiddleButton);  // the bottom square's corner pixel
  EXPECT_TRUE(w->BottomSet);
  EXPECT_EQ(QPoint(w->CornerX2, w->CornerY2), QPoint(410, 310));
  Drag({145, 35}, {{20, 20}});  // the top square's outline
  EXPECT_TRUE(w->TopSet);
}

TEST_F(ScreenGrabTest, MarkedAreasGoToTheClipboardTakenWhileTheWindowIsHidden) {
  bool visibleAtGrab = true;
  screen.onGrab = [&] { visibleAtGrab = w->isVisible(); };
  Click(w->bb9ClipboardCopy);  // no corners yet: nothing happens
  EXPECT_EQ(screen.grabs, 0);
  EXPECT_TRUE(dialogs.asked.empty());
  Mark({600, 500}, {450, 400});  // corners in the other order
  Click(w->bb9ClipboardCopy);
  EXPECT_FALSE(visibleAtGrab);
  EXPECT_TRUE(w->isVisible());
  ExpectShowsArea(clipboard.image, QRect(450, 400, 150, 100));
  EXPECT_TRUE(w->CapturedBitmap.isNull());
}

TEST_F(ScreenGrabTest, AnEmptyAreaIsSaidToBeEmpty) {
  Mark({500, 420}, {500, 480});
  clipboard.SetText(QStringLiteral("kept"));
  Click(w->bb9ClipboardCopy);
  EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("The marked area is empty"));
  EXPECT_EQ(clipboard.Text(), QStringLiteral("kept"));
  EXPECT_EQ(screen.grabs, 0);
  Click(w->bb9CopyToFile);
  EXPECT_EQ(dialogs.asked.size(), 2u);  // no save dialog
}

TEST_F(ScreenGrabTest, WholeScreenTakesThePrimaryScreenInPhysicalPixels) {
  Click(w->bu9WholeScreen);
  EXPECT_EQ(w->TopText, QStringLiteral("0,0      "));
  EXPECT_EQ(w->BottomText, QStringLiteral("1024,768  "));
  Click(w->bb9ClipboardCopy);
  ExpectShowsArea(clipboard.image, QRect(0, 0, 1024, 768));

  // Two screens, the primary on the right of one that lies at negative coordinates.
  screen.origin = QPoint(-1024, 0);
  screen.picture = QImage(2048 + 1024, 768, QImage::Format_RGB32);
  for (int y = 0; y < screen.picture.height(); ++y)
    for (int x = 0; x < screen.picture.width(); ++x) screen.picture.setPixel(x, y, Marker(x, y));
  screen.primary = QRect(0, 0, 2048, 768);
  Click(w->bu9WholeScreen);
  EXPECT_EQ(w->BottomText, QStringLiteral("2048,768  "));
  // An area across both screens.
  Mark({-100, 200}, {50, 300});
  EXPECT_EQ(w->TopText, QStringLiteral("-100,200  "));
  Click(w->bb9ClipboardCopy);
  ExpectShowsArea(clipboard.image, QRect(-100, 200, 150, 100));
}

TEST_F(ScreenGrabTest, CopyToFileWritesWhatTheNameSays) {
  Mark({500, 400}, {540, 430});
  const QRect area(500, 400, 40, 30);
  const struct {
    const char* name;
    ImageFileFormat format;
  } cases[] = {{"shot.bmp", ImageFileFormat::Bmp},
               {"shot.png", ImageFileFormat::Png},
               {"shot.jpeg", ImageFileFormat::Jpeg}};
  for (const auto& c : cases) {
    const QString path = tempDir.filePath(QString::fromLatin1(c.name));
    dialogs.QueueSave(path);
    Click(w->bb9CopyToFile);
    const QImage written(path);
    ASSERT_FALSE(written.isNull()) << c.name;
    if (c.format == ImageFileFormat::Jpeg)
      EXPECT_EQ(written.size(), area.size());
    else
      ExpectShowsArea(written, area);
    EXPECT_EQ(FormatForName(path), c.format);
  }
  const auto& save = dialogs.asked.front().save;
  EXPECT_EQ(save.defaultExt, QStringLiteral("bmp"));
  EXPECT_EQ(save.filter, QStringLiteral("Bitmap file (*.bmp)|*.bmp"));
  EXPECT_FALSE(save.overwritePrompt);
  // The BMP is a 24-bit BMP.
  QFile bmp(tempDir.filePath("shot.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(ReadBmpHeader(bmp).bitsPerPixel, 24);
}

TEST_F(ScreenGrabTest, RefusedNamesAndFailedWritesSaySo) {
  Mark({500, 400}, {540, 430});
  // The rule looks at the file's own name: a folder with a dot is no reason to refuse.
  ASSERT_TRUE(QDir(tempDir.path()).mkpath("my.pictures"));
  dialogs.QueueSave(tempDir.filePath("my.pictures/shot.bmp"));
  Click(w->bb9CopyToFile);
  EXPECT_TRUE(QFile::exists(tempDir.filePath("my.pictures/shot.bmp")));
  const size_t asked = dialogs.asked.size();
  dialogs.QueueSave(tempDir.filePath("shot.bitmap"));
  Click(w->bb9CopyToFile);
  ASSERT_EQ(dialogs.asked.size(), asked + 2);
  EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Invalid file extension"));
  EXPECT_EQ(dialogs.asked.back().text, tempDir.filePath("shot.bitmap"));
  EXPECT_FALSE(QFile::exists(tempDir.filePath("shot.bitmap")));
  ASSERT_TRUE(QDir(tempDir.path()).mkdir("taken.bmp"));
  dialogs.QueueSave(tempDir.filePath("taken.bmp"));
  Click(w->bb9CopyToFile);
  EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Tessary"));
  EXPECT_TRUE(
      dialogs.asked.back().text.contains(QStringLiteral("There is a folder of that name.")));
  // Cancelling the dialog writes nothing and leaves the window usable.
  Click(w->bb9CopyToFile);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->CapturedBitmap.isNull());
}

TEST_F(ScreenGrabTest, TheWaitKeepsHandlingEvents) {
  // A timer due during the wait runs in it: the program is not frozen.
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  clock.step = 1;
  WaitMilliseconds(100);
  EXPECT_TRUE(ran);
  const qint64 before = clock.now;
  WaitMilliseconds(1000);  // out of range: no wait
  WaitMilliseconds(0);
  EXPECT_EQ(clock.now, before);
}

TEST_F(ScreenGrabTest, WhereNothingReadsTheScreenTheUserIsToldAndNothingIsCopied) {
  const QString told =
      "This desktop does not let programs read the screen, so nothing can be copied from it.";
  screen.readable = false;
  Mark({600, 500}, {450, 400});
  clipboard.SetText(QStringLiteral("kept"));
  Click(w->bb9ClipboardCopy);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].title, "Copy Screen");
  EXPECT_EQ(dialogs.asked[0].text, told);
  EXPECT_EQ(clipboard.Text(), QStringLiteral("kept"));
  EXPECT_TRUE(w->isVisible());
  Click(w->bb9CopyToFile);
  ASSERT_EQ(dialogs.asked.size(), 2u);  // told again, and no save dialog
  EXPECT_EQ(dialogs.asked[1].kind, platform::FakeDialogs::Asked::Message);

  // Where the corners are marked on a picture of the screen, the press says so at once.
  screen.reading = platform::ScreenReading::Snapshot;
  w->TopSet = false;
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(175, 20));
  EXPECT_EQ(dialogs.asked.back().text, told);
  EXPECT_EQ(w->Frozen(), nullptr);
  EXPECT_FALSE(w->TopSet);
}

TEST_F(ScreenGrabTest, OnAPictureOfTheScreenCornersAreMarkedWithAClick) {
  screen.reading = platform::ScreenReading::Snapshot;
  screen.clientOrigin = {};  // a window does not know where it is
  // The picture of the desktop as the window system places its screens.
  screen.picture =
      QImage(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
  for (int y = 0; y < screen.picture.height(); ++y)
    for (int x = 0; x < screen.picture.width(); ++x) screen.picture.setPixel(x, y, Marker(x, y));
  const auto mark = [&](QPoint square, QPoint at) {
    QTest::mousePress(w, Qt::LeftButton, {}, square);
    QTest::mouseRelease(w, Qt::LeftButton, {}, square);
    ASSERT_NE(w->Frozen(), nullptr);
    QWindow* picture = w->Frozen()->Windows().front();
    QTest::mouseMove(picture, at - QPoint(3, 4));
    QTest::mousePress(picture, Qt::LeftButton, {}, at);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, at);
    Pump();
    EXPECT_EQ(w->Frozen(), nullptr);
  };
  mark({175, 20}, {300, 250});
  EXPECT_TRUE(w->TopSet);
  EXPECT_EQ(QPoint(w->CornerX1, w->CornerY1), QPoint(300, 250));
  EXPECT_EQ(w->TopText, QStringLiteral("300,250   "));

  // The text follows the pointer; Escape leaves the corner and its text as they were.
  const QImage before = SquareContents(true);
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(175, 20));
  QWindow* picture = w->Frozen()->Windows().front();
  QTest::mouseMove(picture, QPoint(41, 42));
  EXPECT_EQ(w->TopText, QStringLiteral("41,42     "));
  EXPECT_NE(SquareContents(true), before);
  QTest::keyClick(picture, Qt::Key_Escape);
  Pump();
  EXPECT_EQ(w->Frozen(), nullptr);
  EXPECT_EQ(w->TopText, QStringLiteral("300,250   "));
  EXPECT_EQ(SquareContents(true), before);
  EXPECT_EQ(QPoint(w->CornerX1, w->CornerY1), QPoint(300, 250));

  // The corners in the other order; the copy is taken afresh, with the window hidden.
  mark({175, 65}, {120, 100});
  bool visibleAtGrab = true;
  screen.onGrab = [&] { visibleAtGrab = w->isVisible(); };
  Click(w->bb9ClipboardCopy);
  EXPECT_FALSE(visibleAtGrab);
  ExpectShowsArea(clipboard.image, QRect(120, 100, 180, 150));
  EXPECT_EQ(screen.snapshots, 3);  // one picture a corner
  EXPECT_EQ(screen.grabs, 1);      // and the copy read afresh
}

TEST_F(ScreenGrabTest, MainMenuAndQuit) {
  Click(w->bu9MainMenu);
  EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
  Click(fo1Start->bu1CopyScreen);
  Click(w->bu9Quit);
  EXPECT_EQ(application.terminations, 1);
}

}  // namespace
