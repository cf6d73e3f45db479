// The button maker driven as a user does: the draw button and a real mouse drag, the tools,
// the colour requests through the 24-bit colour window, copying, and the inputs that must
// not leave the window broken or marked.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

#include "app/Startform.h"
#include "colour/All.h"
#include "colour/shared_colour_state.h"
#include "icons/MakeButtons.h"
#include "tests/support/window_fixture.h"

using platform::TColor;

namespace {

class ButtonsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w = foEButtons;
    Click(fo1Start->bu1Buttons);
    ASSERT_EQ(OnlyVisibleWindow(), w);
  }

  void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(w, b, {}, p); }
  void MoveTo(QPoint p) { QTest::mouseMove(w, p); }
  void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(w, b, {}, p); }

  // Arms the draw button and drags from one point through others with the left button.
  void Drag(QPoint from, std::initializer_list<QPoint> through) {
    if (!w->sbEDraw->isChecked()) Click(w->sbEDraw);
    Press(from);
    QPoint last = from;
    for (QPoint p : through) MoveTo(last = p);
    Release(last);
    Pump();
  }

  void ChooseShape(int shape) {
    while (w->ButtonShape != shape) w->udEShapes->Step(platform::UpDown::Arrow::Down);
  }

  // The surface as it stands, against the same state painted afresh: a stray pixel of a
  // rubber band, or anything else drawn outside the state, shows as a difference.
  void ExpectOnlyTheStateIsShown(const char* what) {
    const QImage shown = w->Surface().copy();
    w->Refresh();
    EXPECT_EQ(shown, w->Surface()) << what;
  }

  int CountOf(TColor c, QRect r = QRect(0, 60, 632, 393)) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += PixelAt(w, x, y) == c;
    return n;
  }

  QRect Corners() const {
    return QRect(QPoint(w->ButtonX1, w->ButtonY1), QPoint(w->ButtonX2, w->ButtonY2));
  }

  TfoEButtons* w = nullptr;
};

TEST_F(ButtonsTest, StartsWithoutAButtonAndWithItsSettings) {
  EXPECT_EQ(w->windowTitle(), "Create buttons");
  EXPECT_EQ(w->ebEShape->text(), "Ellipse");
  EXPECT_EQ(w->edEBevel->text(), "2");
  EXPECT_EQ(w->edEText->text(), "");
  EXPECT_EQ(w->ButtonColour, platform::RGBValue(255, 204, 255));
  EXPECT_EQ(w->paEColour->palette().color(QPalette::Window), QColor(255, 204, 255));
  EXPECT_TRUE(w->ButtonRaised);
  EXPECT_TRUE(w->LightBevel);
  EXPECT_FALSE(w->sbEDraw->isChecked());
  EXPECT_FALSE(w->ButtonDrawn);
  EXPECT_EQ(w->Color(), platform::kWindowColour);
  EXPECT_EQ(w->ButtonTextFont.name, "MS Sans Serif");
  EXPECT_EQ(w->ButtonTextFont.height, 11);
  EXPECT_EQ(w->paESelections->geometry(), QRect(0, 0, 360, 51));
  EXPECT_EQ(
      w->sbEDraw->toolTip(),
      "Click to draw a button - move cursor to drawing surface below, click and drag mouse to "
      "form shape");
  EXPECT_EQ(w->udEShapes->toolTip(), "Change button shape");
  EXPECT_EQ(w->bbEToFile->toolTip(), "Copy image to file");
  EXPECT_TRUE(
      w->Convert->text().startsWith("For a transparent background, use a conversion program"));
  EXPECT_EQ(CountOf(platform::kWindowColour), 632 * 393);
}

// A press without the draw button draws nothing; with it, the drag's rubber band follows the
// mouse and the release leaves exactly the painted button, the tools as they were before.
TEST_F(ButtonsTest, DragDrawsTheButtonOfEachShapeAndNothingElse) {
  for (int shape = 0; shape < kShapeCount; ++shape) {
    ChooseShape(shape);
    Press({150, 150});
    MoveTo({250, 250});
    Release({250, 250});
    EXPECT_FALSE(w->ButtonDrawn);
    EXPECT_EQ(CountOf(platform::kWindowColour), 632 * 393);

    Click(w->sbEDraw);
    EXPECT_TRUE(w->DrawArmed);
    EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
    Press({300, 250});
    MoveTo({200, 120});
    EXPECT_TRUE(w->ButtonDragging);
    EXPECT_LT(CountOf(platform::kWindowColour), 632 * 393);  // the rubber band shows
    MoveTo({420, 400});
    MoveTo({140, 140});
    Release({140, 140});
    EXPECT_TRUE(w->ButtonDrawn) << ShapeNames[shape];
    EXPECT_FALSE(w->DrawArmed);
    EXPECT_FALSE(w->sbEDraw->isChecked());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(CountOf(w->ButtonColour, QRect(QPoint(0, 0), QPoint(631, 452))) > 0, true);
    ExpectOnlyTheStateIsShown(ShapeNames[shape]);
  }
}

TEST_F(ButtonsTest, CircleAndSquareHangBelowTheStartingPoint) {
  struct Case {
    int shape;
    QPoint to;
    QRect corners;
  } cases[] = {
      {kShapeCircle, {160, 40}, QRect(QPoint(100, 100), QPoint(160, 160))},
      {kShapeSquare, {40, 130}, QRect(QPoint(40, 100), QPoint(100, 160))},
      {kShapeEllipse, {160, 70}, QRect(QPoint(100, 70), QPoint(160, 100))},
  };
  for (const Case& c : cases) {
    ChooseShape(c.shape);
    Drag({100, 100}, {{130, 120}, c.to});
    EXPECT_EQ(Corners(), c.corners) << ShapeNames[c.shape];
  }
}

// The up arrows step backwards and both up-downs wrap round; a new shape removes the button
// but leaves drawing armed, so the next drag draws the new shape.
TEST_F(ButtonsTest, ShapeAndBevelArrowsWrapAndAShapeChangeRemovesTheButton) {
  using Arrow = platform::UpDown::Arrow;
  Drag({100, 100}, {{200, 160}});
  ASSERT_TRUE(w->ButtonDrawn);
  Click(w->sbEDraw);
  Click(w->udEShapes->upArrow);
  EXPECT_EQ(w->ButtonShape, kShapeRounded);
  EXPECT_EQ(w->ebEShape->text(), "Rounded rectangle");
  EXPECT_FALSE(w->ButtonDrawn);
  EXPECT_TRUE(w->DrawArmed);
  EXPECT_EQ(CountOf(platform::kWindowColour), 632 * 393);
  w->udEShapes->Step(Arrow::Down);
  EXPECT_EQ(w->ebEShape->text(), "Ellipse");
  w->udEShapes->Step(Arrow::Down);
  EXPECT_EQ(w->ebEShape->text(), "Circle");

  const char* bevels[] = {"1", "0", "5", "4"};
  for (const char* expected : bevels) {
    Click(w->udEBevel->upArrow);
    EXPECT_EQ(w->edEBevel->text(), expected);
  }
  Click(w->udEBevel->downArrow);
  EXPECT_EQ(w->ButtonBevel, 5);
}

// Bevel, look, shades, text and font repaint the button at once.
TEST_F(ButtonsTest, SettingsRepaintTheButtonAtOnce) {
  Drag({100, 100}, {{300, 180}});
  const auto surface = [&] { return w->Surface().copy(); };
  QImage before = surface();
  const auto changed = [&](const char* what) {
    EXPECT_NE(surface(), before) << what;
    ExpectOnlyTheStateIsShown(what);
    before = surface();
  };
  Click(w->udEBevel->downArrow);
  EXPECT_EQ(w->ButtonBevel, 3);
  changed("bevel");
  Click(w->sbEUpDown);
  EXPECT_FALSE(w->ButtonRaised);
  changed("pressed");
  Click(w->sbEShade);
  EXPECT_FALSE(w->LightBevel);
  EXPECT_GT(CountOf(0x808080), 0);  // the dark set's mid grey
  changed("dark");
  Focus(w->edEText);
  TypeText(w->edEText, "Go");
  changed("text");
  platform::Font big;
  big.name = "Arial";
  big.height = 30;
  big.bold = true;
  big.color = platform::kRed;
  dialogs.QueueFont(big);
  Click(w->bbEFont);
  EXPECT_EQ(w->ButtonTextFont.height, 30);
  EXPECT_GT(CountOf(platform::kRed), 0);
  changed("font");
  // Cancel: the dialog's font, the last one chosen, is taken all the same.
  Click(w->bbEFont);
  EXPECT_EQ(w->ButtonTextFont.name, "Arial");
  EXPECT_EQ(dialogs.asked.back().initialFont.height, 30);
}

TEST_F(ButtonsTest, ResizeButtonsStepOnePixelAndStopAtTwelve) {
  struct Case {
    int shape;
    QToolButton* TfoEButtons::*button;
    QRect from, to;
  } cases[] = {
      {kShapeRectangle, &TfoEButtons::bbEIn, QRect(QPoint(50, 80), QPoint(90, 120)),
       QRect(QPoint(50, 80), QPoint(89, 120))},
      {kShapeRectangle, &TfoEButtons::bbEOut, QRect(QPoint(50, 80), QPoint(90, 120)),
       QRect(QPoint(50, 80), QPoint(91, 120))},
      {kShapeRectangle, &TfoEButtons::bbEDown, QRect(QPoint(50, 80), QPoint(90, 120)),
       QRect(QPoint(50, 80), QPoint(90, 119))},
      {kShapeRectangle, &TfoEButtons::bbEUp, QRect(QPoint(50, 80), QPoint(90, 120)),
       QRect(QPoint(50, 80), QPoint(90, 121))},
      {kShapeSquare, &TfoEButtons::bbEIn, QRect(QPoint(50, 80), QPoint(90, 120)),
       QRect(QPoint(50, 80), QPoint(89, 119))},
      {kShapeCircle, &TfoEButtons::bbEUp, QRect(QPoint(50, 80), QPoint(90, 120)),
       QRect(QPoint(50, 80), QPoint(91, 121))},
      {kShapeRectangle, &TfoEButtons::bbEIn, QRect(QPoint(50, 80), QPoint(63, 120)),
       QRect(QPoint(50, 80), QPoint(62, 120))},
      {kShapeRectangle, &TfoEButtons::bbEIn, QRect(QPoint(50, 80), QPoint(62, 120)),
       QRect(QPoint(50, 80), QPoint(62, 120))},
      {kShapeSquare, &TfoEButtons::bbEDown, QRect(QPoint(50, 80), QPoint(62, 92)),
       QRect(QPoint(50, 80), QPoint(62, 92))},
      {kShapeRectangle, &TfoEButtons::bbEOut, QRect(QPoint(50, 80), QPoint(50, 80)),
       QRect(QPoint(50, 80), QPoint(51, 80))},
  };
  for (const Case& c : cases) {
    ChooseShape(c.shape);
    Drag(c.from.topLeft(), {c.from.bottomRight()});
    Click(w->*c.button);
    EXPECT_EQ(Corners(), c.to) << ShapeNames[c.shape] << " from " << c.from.width();
    ExpectOnlyTheStateIsShown("resize");
  }
}

// The button colour goes through the 24-bit colour window and its blinking "Return".
TEST_F(ButtonsTest, ButtonColourComesBackFromTheColourWindow) {
  Drag({100, 100}, {{200, 150}});
  Click(w->bbEColour);
  ASSERT_EQ(OnlyVisibleWindow(), fo2all);
  EXPECT_EQ(ReturnTarget, kReturnToButtons);
  EXPECT_TRUE(ColourRequest);
  EXPECT_TRUE(fo2all->bu2Icons->isVisible());
  TypeInto(fo2all->ed2ForeRedHex, "12");
  TypeInto(fo2all->ed2ForeGreenHex, "34");
  TypeInto(fo2all->ed2ForeBlueHex, "56");
  Click(fo2all->bu2Icons);
  ASSERT_EQ(OnlyVisibleWindow(), w);
  EXPECT_EQ(w->ButtonColour, platform::RGBValue(0x12, 0x34, 0x56));
  EXPECT_EQ(w->paEColour->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
  EXPECT_FALSE(ColourRequest);
  EXPECT_FALSE(w->ButtonColourPending);
  EXPECT_TRUE(w->ButtonDrawn);
  EXPECT_GT(CountOf(w->ButtonColour), 0);
}

// A fetched background repaints the whole window, and the copied image's margin takes it.
TEST_F(ButtonsTest, BackgroundColourRepaintsTheWindowAndTheImageMargin) {
  Drag({10, 60}, {{110, 90}});
  Click(w->bbEPaintForm);
  ASSERT_EQ(OnlyVisibleWindow(), fo2all);
  TypeInto(fo2all->ed2ForeRedHex, "00");
  TypeInto(fo2all->ed2ForeGreenHex, "80");
  TypeInto(fo2all->ed2ForeBlueHex, "40");
  Click(fo2all->bu2Icons);
  ASSERT_EQ(OnlyVisibleWindow(), w);
  const TColor green = platform::RGBValue(0, 0x80, 0x40);
  EXPECT_EQ(w->Color(), green);
  EXPECT_EQ(PixelAt(w, 600, 400), green);
  EXPECT_EQ(CountOf(platform::kWindowColour), 0);
  Click(w->bbEClipboard);
  ASSERT_EQ(clipboard.image.size(), QSize(102, 32));
  EXPECT_EQ(platform::FromQRgb(clipboard.image.pixel(0, 0)), green);
  EXPECT_EQ(platform::FromQRgb(clipboard.image.pixel(50, 0)), green);
  EXPECT_EQ(platform::FromQRgb(clipboard.image.pixel(50, 16)), w->ButtonColour);
}

TEST_F(ButtonsTest, CopyPutsTheButtonWithItsMarginOnTheClipboard) {
  Click(w->bbEClipboard);  // no button yet: the last corners, all 0
  ASSERT_EQ(clipboard.image.size(), QSize(2, 2));
  EXPECT_EQ(platform::FromQRgb(clipboard.image.pixel(1, 1)), platform::kWindowColour);
  ChooseShape(kShapeRectangle);
  Focus(w->edEText);
  TypeText(w->edEText, "OK");
  Drag({110, 90}, {{10, 60}});
  Click(w->bbEClipboard);
  ASSERT_EQ(clipboard.image.size(), QSize(102, 32));
  EXPECT_TRUE(w->ButtonBitmap.isNull());  // released after use
  // The same pixels as the window's, margin and dark line included.
  EXPECT_EQ(clipboard.image, w->Surface().copy(9, 59, 102, 32));
  EXPECT_EQ(platform::FromQRgb(clipboard.image.pixel(101, 31)), 0x808080u);
}

// The format follows the file's own name; dots in folder names do not count; a PNG button
// has a transparent background outside its shape; an earlier file is replaced unasked.
TEST_F(ButtonsTest, SavesTheButtonInTheFormatItsNameSays) {
  Drag({10, 60}, {{110, 90}});
  Click(w->bbEClipboard);
  const QImage shown = clipboard.image;
  ASSERT_TRUE(QDir(tempDir.path()).mkpath("my.pictures"));
  const QString folder = tempDir.filePath("my.pictures/");
  struct Case {
    const char* name;
    const char* format;
  } cases[] = {{"button.bmp", "bmp"}, {"BUTTON.PNG", "png"},      {"button.jpg", "jpg"},
               {"button", nullptr},   {"button.bitmap", nullptr}, {"a.b.c", "bmp"}};
  for (const Case& c : cases) {
    const QString path = folder + c.name;
    dialogs.QueueSave(path);
    const size_t asked = dialogs.asked.size();
    Click(w->bbEToFile);
    const auto& save = dialogs.asked.at(asked);
    EXPECT_EQ(save.save.filter, "Bitmap image ( *.bmp)|*.bmp");
    EXPECT_EQ(save.save.defaultExt, "bmp");
    if (!c.format) {  // refused by the extension rule: the path in a message, nothing written
      ASSERT_EQ(dialogs.asked.size(), asked + 2) << c.name;
      EXPECT_EQ(dialogs.asked.back().title, "Invalid file extension");
      EXPECT_EQ(dialogs.asked.back().text, path);
      EXPECT_FALSE(QFile::exists(path));
      continue;
    }
    EXPECT_EQ(dialogs.asked.size(), asked + 1) << c.name;
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray(c.format) == "jpg" ? "jpeg" : c.format) << c.name;
    const QImage saved = reader.read();
    ASSERT_EQ(saved.size(), QSize(102, 32)) << c.name;
    if (QByteArray(c.format) == "jpg") continue;  // lossy
    if (QByteArray(c.format) == "png") {
      EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);      // the margin
      EXPECT_EQ(qAlpha(saved.pixel(1, 1)), 0);      // outside the ellipse, inside its box
      EXPECT_EQ(qAlpha(saved.pixel(51, 16)), 255);  // the face
      EXPECT_EQ(qAlpha(saved.pixel(1, 16)), 255);   // the outline
      for (QPoint p : {QPoint(51, 16), QPoint(1, 16)})
        EXPECT_EQ(saved.pixel(p) & 0xFFFFFF, shown.pixel(p) & 0xFFFFFF);
    } else {
      EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown) << c.name;
    }
  }
  // An earlier file of that name is replaced without a question.
  Drag({10, 60}, {{60, 80}});
  dialogs.QueueSave(folder + "button.bmp");
  Click(w->bbEToFile);
  EXPECT_EQ(QImage(folder + "button.bmp").size(), QSize(52, 22));
  // Cancel: nothing more is asked or written.
  const size_t asked = dialogs.asked.size();
  Click(w->bbEToFile);
  EXPECT_EQ(dialogs.asked.size(), asked + 1);
}

// A save that fails says why in the error box and leaves the window working.
TEST_F(ButtonsTest, FailedSaveSaysWhyAndTheWindowStaysUsable) {
  Drag({10, 60}, {{110, 90}});
  ASSERT_TRUE(QDir(tempDir.path()).mkpath("taken.bmp"));
  QStringList paths = {tempDir.filePath("taken.bmp"), tempDir.filePath("missing/b.bmp")};
  // A disk that is full: a name that leads to the full device.
  if (QFile::link("/dev/full", tempDir.filePath("full.bmp"))) paths << tempDir.filePath("full.bmp");
  for (const QString& path : paths) {
    dialogs.QueueSave(path);
    Click(w->bbEToFile);
    ASSERT_EQ(dialogs.asked.back().kind, platform::FakeDialogs::Asked::Message)
        << path.toStdString();
    EXPECT_EQ(dialogs.asked.back().title, "Tessary");
    EXPECT_FALSE(dialogs.asked.back().text.isEmpty());
    EXPECT_TRUE(w->ButtonBitmap.isNull());
  }
  Click(w->bbEClipboard);
  EXPECT_EQ(clipboard.image.size(), QSize(102, 32));
}

TEST_F(ButtonsTest, MenuAndQuit) {
  Click(w->foEMenu);
  EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
  Click(fo1Start->bu1Buttons);
  Click(w->foEQuit);
  EXPECT_EQ(application.terminations, 1);
  w->close();
  EXPECT_EQ(application.terminations, 2);
}

// Inputs that must leave the window usable and unmarked.

TEST_F(ButtonsTest, DragEndingOutsideTheWindowKeepsFollowingTheMouse) {
  ChooseShape(kShapeRectangle);
  Drag({500, 400}, {{700, 500}, {900, 1200}, {-200, -300}, {-50, 700}});
  EXPECT_TRUE(w->ButtonDrawn);
  EXPECT_EQ(Corners(), QRect(QPoint(-50, 400), QPoint(500, 700)));
  ExpectOnlyTheStateIsShown("outside");
  Click(w->bbEClipboard);
  EXPECT_EQ(clipboard.image.size(), QSize(552, 302));
}

TEST_F(ButtonsTest, ASecondMouseButtonDuringADragStartsNoOther) {
  for (Qt::MouseButton last : {Qt::LeftButton, Qt::RightButton}) {
    Click(w->sbEDraw);
    Press({100, 100}, Qt::LeftButton);
    MoveTo({200, 150});
    Press({220, 170}, Qt::RightButton);
    MoveTo({260, 190});
    Release({260, 190}, last == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton);
    Release({260, 190}, last);
    Pump();
    EXPECT_EQ(Corners(), QRect(QPoint(100, 100), QPoint(260, 190)));
    EXPECT_FALSE(w->ButtonDragging);
    ExpectOnlyTheStateIsShown("two buttons");
  }
}

// The draw button clicked (from the keyboard) during a drag ends the drag and disarms.
TEST_F(ButtonsTest, DrawButtonDuringADragCancelsIt) {
  Click(w->sbEDraw);
  Press({100, 100});
  MoveTo({200, 200});
  QTest::keyClick(w->sbEDraw, Qt::Key_Space);
  Pump();
  EXPECT_FALSE(w->sbEDraw->isChecked());
  EXPECT_FALSE(w->ButtonDragging);
  EXPECT_FALSE(w->DrawArmed);
  MoveTo({300, 250});
  Release({300, 250});
  Pump();
  EXPECT_FALSE(w->ButtonDrawn);
  EXPECT_EQ(CountOf(platform::kWindowColour), 632 * 393);
}

// Keys that repaint the window during a drag (typing the text, the bevel arrows, a shape
// change) never leave a stray rubber band behind.
TEST_F(ButtonsTest, KeysDuringADragLeaveNoStrayPixels) {
  ChooseShape(kShapeRounded);
  Click(w->sbEDraw);
  Press({100, 100});
  MoveTo({250, 200});
  Focus(w->edEText);
  TypeText(w->edEText, "Hi");
  MoveTo({300, 260});
  QTest::keyClick(w->udEBevel, Qt::Key_Up);
  Pump();
  QTest::keyClick(w->udEShapes, Qt::Key_Down);
  Pump();
  EXPECT_EQ(w->ButtonShape, kShapeEllipse);
  MoveTo({320, 280});
  ExpectOnlyTheStateIsShown("during the drag");
  Release({330, 290});
  Pump();
  EXPECT_TRUE(w->ButtonDrawn);
  ExpectOnlyTheStateIsShown("after the drag");
}

TEST_F(ButtonsTest, ColourRequestDuringADragEndsIt) {
  Click(w->sbEDraw);
  Press({100, 100});
  MoveTo({200, 200});
  QTest::keyClick(w->bbEColour, Qt::Key_Space);
  Pump();
  ASSERT_EQ(OnlyVisibleWindow(), fo2all);
  Click(fo2all->bu2Icons);
  ASSERT_EQ(OnlyVisibleWindow(), w);
  EXPECT_FALSE(w->ButtonDragging);
  MoveTo({300, 300});
  EXPECT_EQ(CountOf(platform::kWindowColour), 632 * 393);
}

TEST_F(ButtonsTest, ZeroSizeLongTextAndHugeFontKeepTheWindowUsable) {
  for (int shape = 0; shape < kShapeCount; ++shape) {
    ChooseShape(shape);
    Drag({200, 200}, {{200, 260}});  // no width (circle and square: no height either)
    EXPECT_TRUE(w->ButtonDrawn);
    ExpectOnlyTheStateIsShown(ShapeNames[shape]);
    Click(w->bbEClipboard);
    EXPECT_EQ(clipboard.image.width(), 2);
  }
  w->edEText->setText(QString(20000, QLatin1Char('W')));
  Pump();
  platform::Font huge;
  huge.name = "Arial";
  huge.height = 2000;
  dialogs.QueueFont(huge);
  Click(w->bbEFont);
  Drag({100, 100}, {{400, 300}});
  Click(w->bbEClipboard);
  EXPECT_EQ(clipboard.image.size(), QSize(302, 202));
  ExpectOnlyTheStateIsShown("huge");
}

}  // namespace
