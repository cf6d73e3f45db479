// The "Chop image" window driven as a user does: opening pictures, scrolling, placing and
// removing cut lines with the mouse, the help, and saving the segments.
#include <QFile>
#include <QTest>

#include "app/Startform.h"
#include "images/Chop.h"
#include "images/chop_files.h"
#include "images/image_headers.h"
#include "images/image_writer.h"
#include "tests/images/image_test_support.h"
#include "tests/support/photo_picture.h"
#include "tests/support/window_fixture.h"

using platform::FakeDialogs;
using platform::MessageResult;

namespace {

// Each test starts from the main menu's Chop button and works on foFChop; the fake dialogs record
// every question in dialogs.asked and answer with what the test queued.
class ChopTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w = foFChop;
    Click(fo1Start->bu1Chop);
    // The button must leave the chop window as the only one shown.
    ASSERT_EQ(OnlyVisibleWindow(), w);
  }

  QString In(const QString& name) const { return tempDir.filePath(name); }

  // Writes a photograph-like picture and opens it through the window's File menu.
  QImage Open(int width, int height, const QString& name = QStringLiteral("photo.bmp")) {
    // The picture is written in the temporary folder, opened through the File menu and returned,
    // so tests can compare the view with it.
    const QImage picture = PhotoLikePicture(width, height);
    EXPECT_TRUE(WriteImageFile(picture, In(name)));
    OpenFile(In(name));
    return picture;
  }
  void OpenFile(const QString& path) {
    // The queued path answers the open dialog raised by the menu action; Pump lets the load and
    // repaint run.
    dialogs.QueueOpen({path});
    w->mmFOpen->trigger();
    Pump();
  }

  // Mouse events at client points (below the menu bar).
  QPoint At(int x, int y) const { return QPoint(x, y) + w->ClientOrigin(); }
  // Press and release at the same point make one click, and the cut is made from both events.
  void ClickAt(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(w, b, {}, At(x, y));
    QTest::mouseRelease(w, b, {}, At(x, y));
    Pump();
  }

  // Setting the alpha byte lets surface pixels compare equal to qRgb values whatever alpha the
  // surface stores.
  QRgb ViewPixel(int x, int y) { return w->Surface().pixel(x, y) | 0xFF000000; }
  // A cut line shows as the complement of each channel of the picture under it.
  static QRgb Inverted(QRgb c) { return qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c)); }
  // The column list always ends with the picture width, so a picture without cuts gives one entry.
  std::vector<int> Columns() const {
    std::vector<int> out;
    for (int i = 0; i < w->ColumnEdges.Count(); ++i) out.push_back(w->ColumnEdges.Entry(i));
    return out;
  }
  const FakeDialogs::Asked& LastAsked() const { return dialogs.asked.back(); }

  TfoFChop* w = nullptr;
};

TEST_F(ChopTest, MenusAndTheOpenDialog) {
  QStringList file;
  for (QAction* a : w->mmFFile->actions())
    file << (a->isSeparator() ? QStringLiteral("-") : a->text());
  // "-" stands for a separator.
  EXPECT_EQ(file, (QStringList{"&Open", "&Save Images", "-", "&Main Menu", "E&xit"}));
  EXPECT_EQ(w->mmFHelp->text(), QStringLiteral("&Help"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Chop image"));
  dialogs.QueueCancel();
  w->mmFOpen->trigger();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  // The filter is description and pattern pairs separated by bars.
  EXPECT_EQ(
      LastAsked().filter,
      QStringLiteral("All (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|JPEG's "
                     "(*.jpg;*.jpeg)|*.jpg;*.jpeg"));
  // The open dialog is asked to show a preview.
  EXPECT_TRUE(LastAsked().open.preview);
}

TEST_F(ChopTest, ASmallPictureShowsWholeInItsFrame) {
  const QImage picture = Open(300, 150);
  EXPECT_TRUE(w->ImageLoaded);
  // The window keeps a copy one pixel wider and taller than the file: 301 by 151 for 300 by 150.
  EXPECT_EQ(w->ImageCopy.size(), QSize(301, 151));
  EXPECT_FALSE(w->sbFHorizontal->isVisible());
  EXPECT_FALSE(w->sbFVertical->isVisible());
  EXPECT_EQ(w->paFInfo->Panel(0), QStringLiteral("Image size 300 x 150"));
  EXPECT_EQ(w->paFInfo->Panel(2), QStringLiteral("Image Count 1"));
  // The view starts at client point 30,25, so picture point x,y shows at 30+x, 25+y, and 329,174
  // is the last picture pixel.
  EXPECT_EQ(ViewPixel(30, 25), picture.pixel(0, 0));
  EXPECT_EQ(ViewPixel(329, 174), picture.pixel(299, 149));
  // The sunken frame one pixel outside the view: grey left and top, white right and bottom.
  EXPECT_EQ(ViewPixel(29, 100), qRgb(128, 128, 128));
  EXPECT_EQ(ViewPixel(100, 24), qRgb(128, 128, 128));
  EXPECT_EQ(ViewPixel(331, 100), qRgb(255, 255, 255));
  EXPECT_EQ(ViewPixel(100, 176), qRgb(255, 255, 255));
}

TEST_F(ChopTest, AWidePictureScrollsAndTheViewFollows) {
  const QImage picture = Open(1000, 150);
  ASSERT_TRUE(w->sbFHorizontal->isVisible());
  EXPECT_FALSE(w->sbFVertical->isVisible());
  // The view is 400 points wide, so the 1001-column copy scrolls over 1001 - 400 = 601 positions.
  EXPECT_EQ(w->sbFHorizontal->width(), 400);
  EXPECT_EQ(w->sbFHorizontal->maximum(), 601);
  EXPECT_EQ(w->sbFHorizontal->pageStep(), 60);
  w->sbFHorizontal->setValue(601);
  Pump();
  // At 601, view x 30 shows picture x 601 and view x 428 shows x 999.
  EXPECT_EQ(ViewPixel(30, 25), picture.pixel(601, 0));
  EXPECT_EQ(ViewPixel(428, 174), picture.pixel(999, 149));
  // A click there cuts at the picture position under it.
  ClickAt(130, 60);
  // Client x 130 is view x 100, plus the scroll of 601, a cut at 701; the picture width 1000 ends
  // the list.
  EXPECT_EQ(Columns(), (std::vector<int>{701, 1000}));
  EXPECT_EQ(ViewPixel(130, 60), Inverted(picture.pixel(701, 35)));
  // A tall picture gets the vertical bar.
  Open(100, 3000, QStringLiteral("tall.bmp"));
  EXPECT_FALSE(w->sbFHorizontal->isVisible());
  ASSERT_TRUE(w->sbFVertical->isVisible());
  // 3001 rows of copy less 2801 leaves 200 rows visible.
  EXPECT_EQ(w->sbFVertical->maximum(), 2801);
  EXPECT_EQ(w->sbFVertical->pageStep(), 280);
  EXPECT_EQ(Columns(), (std::vector<int>{100}));  // a new picture starts without cuts
}

TEST_F(ChopTest, ClicksPlaceAndRemoveCutsThatTheViewShows) {
  const QImage picture = Open(300, 150);
  ClickAt(130, 60);
  // Client x 130 less the 30 of the view's origin gives a cut at 100.
  EXPECT_EQ(Columns(), (std::vector<int>{100, 300}));
  EXPECT_EQ(w->paFInfo->Panel(2), QStringLiteral("Image Count 2"));
  EXPECT_EQ(ViewPixel(130, 60), Inverted(picture.pixel(100, 35)));
  // Right and middle buttons both cut rows, at client y less 25.
  ClickAt(130, 100, Qt::RightButton);  // a row cut at y 75
  ClickAt(200, 45, Qt::MiddleButton);  // and one at y 20
  EXPECT_EQ(w->RowEdges.Count(), 3);
  EXPECT_EQ(w->RowEdges.Entry(0), 20);
  EXPECT_EQ(w->RowEdges.Entry(1), 75);
  // The count is columns times rows: 2 columns by 3 rows is 6.
  EXPECT_EQ(w->paFInfo->Panel(2), QStringLiteral("Image Count 6"));
  EXPECT_EQ(ViewPixel(60, 100), Inverted(picture.pixel(30, 75)));
  // Each line inverts, so where a column and a row line cross the pixel is inverted twice and
  // shows as in the picture.
  EXPECT_EQ(ViewPixel(130, 100), picture.pixel(100, 75));  // where the lines cross
  // Cuts come out sorted whatever the order of the clicks.
  ClickAt(330 - 100, 60);
  ClickAt(80, 60);
  EXPECT_EQ(Columns(), (std::vector<int>{50, 100, 200, 300}));
  // A second click removes a cut, and the view shows the picture there again.
  ClickAt(130, 60);
  EXPECT_EQ(Columns(), (std::vector<int>{50, 200, 300}));
  EXPECT_EQ(ViewPixel(130, 60), picture.pixel(100, 35));
  // The picture's edges take no cut; a click outside the view changes nothing.
  ClickAt(30, 60);
  ClickAt(330, 60);
  ClickAt(500, 60);
  EXPECT_EQ(Columns(), (std::vector<int>{50, 200, 300}));
  // The surface shows exactly the cuts: nothing of the drag lines is left over.
  const QImage shown = w->Surface().copy();
  w->Refresh();
  EXPECT_EQ(shown, w->Surface());
}

TEST_F(ChopTest, TheDragLineFollowsThePointerAndLeavingTheViewAbandonsTheCut) {
  const QImage picture = Open(300, 150);
  const QImage before = w->Surface().copy();
  // Holding the button already draws a line at picture x 70 under the pointer, before any cut is
  // placed.
  QTest::mousePress(w, Qt::LeftButton, {}, At(100, 60));
  EXPECT_EQ(ViewPixel(100, 30), Inverted(picture.pixel(70, 5)));
  QTest::mouseMove(w, At(150, 70));
  EXPECT_EQ(ViewPixel(100, 30), picture.pixel(70, 5));  // erased where it was
  EXPECT_EQ(ViewPixel(150, 30), Inverted(picture.pixel(120, 5)));
  // The status panel shows the picture position under the pointer: 150 - 30 and 70 - 25.
  EXPECT_EQ(w->paFInfo->Panel(1), QStringLiteral(" Current location 120 : 45"));
  QTest::mouseMove(w, At(400, 70));  // out of the view: the cut is abandoned
  EXPECT_FALSE(w->CutDragging);
  // Abandoning the cut erases the drag line and leaves the surface as it was before the press.
  EXPECT_EQ(w->Surface(), before);
  EXPECT_EQ(w->paFInfo->Panel(1), QString());
  // Coming back into the view and releasing there places nothing once the drag was abandoned.
  QTest::mouseMove(w, At(150, 70));
  QTest::mouseRelease(w, Qt::LeftButton, {}, At(150, 70));
  EXPECT_EQ(Columns(), (std::vector<int>{300}));
  EXPECT_EQ(w->Surface(), before);
}

TEST_F(ChopTest, TwentyFiveEntriesAreTheMost) {
  Open(300, 150);
  // Clicks at client x 40 to 270 cut at 10 to 240, which with the width entry makes 25.
  for (int i = 1; i <= 24; ++i) ClickAt(30 + i * 10, 60);
  ASSERT_EQ(w->ColumnEdges.Count(), 25);
  // x 5 would be a new cut, so it is refused with a message and the list stays at 25.
  ClickAt(35, 60);
  ASSERT_EQ(dialogs.asked.size(), 2u);  // the open dialog, then this
  EXPECT_EQ(LastAsked().text, QStringLiteral("Column cuts maximum reached"));
  EXPECT_EQ(LastAsked().title, QStringLiteral("Cut ignored"));
  EXPECT_EQ(w->ColumnEdges.Count(), 25);
  // Client 150 is where the twelfth click cut at 120, so this click removes that cut.
  ClickAt(30 + 120, 60);  // removing still works
  EXPECT_EQ(w->ColumnEdges.Count(), 24);
  // Client y 30 to 145 cut rows at 5 to 120, making 25 with the height; y 27 would add a new cut
  // at 2 and is refused.
  for (int i = 1; i <= 24; ++i) ClickAt(100, 25 + i * 5, Qt::RightButton);
  ClickAt(100, 27, Qt::RightButton);
  EXPECT_EQ(LastAsked().text, QStringLiteral("Row cuts maximum reached"));
}

TEST_F(ChopTest, BadFilesKeepThePictureAndSayWhy) {
  // With no picture a click adds nothing, not even a width entry.
  ClickAt(100, 60);  // before any picture: no cut
  EXPECT_EQ(w->ColumnEdges.Count(), 0);
  const QImage picture = Open(1000, 150);
  ClickAt(130, 60);
  // notes.gif is never written: its extension alone is refused.
  OpenFile(In("notes.gif"));
  EXPECT_EQ(LastAsked().text, QStringLiteral("Cannot process this image type"));
  EXPECT_EQ(LastAsked().title, QStringLiteral("Unprocessable file"));
  // The bytes begin like a JPEG but stop; the message starts with the path and a line break.
  ASSERT_TRUE(WriteBytes(In("broken.jpg"), "\xFF\xD8\xFF\xE0 not really"));
  OpenFile(In("broken.jpg"));
  EXPECT_EQ(LastAsked().title, QStringLiteral("Image not loaded"));
  EXPECT_TRUE(LastAsked().text.startsWith(In("broken.jpg") + "\n"))
      << LastAsked().text.toStdString();
  // Cancelling the open dialog changes nothing either.
  dialogs.QueueCancel();
  w->mmFOpen->trigger();
  Pump();
  // The picture, its cuts and its scroll bar are all still there.
  EXPECT_EQ(w->ImageWidth, 1000);
  EXPECT_EQ(Columns(), (std::vector<int>{100, 1000}));
  EXPECT_TRUE(w->sbFHorizontal->isVisible());
  EXPECT_EQ(ViewPixel(30, 25), picture.pixel(0, 0));
}

TEST_F(ChopTest, HelpShowsItsTextUntilOk) {
  EXPECT_FALSE(w->meFHelpInfo->isVisible());
  w->mmFHelp->trigger();
  EXPECT_TRUE(w->meFHelpInfo->isVisible());
  EXPECT_TRUE(w->buFHelpOK->isVisible());
  const QStringList lines = w->meFHelpInfo->toPlainText().split('\n');
  // The help text is sixteen lines, the third of them blank.
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[1], QStringLiteral(".jpeg files may be selected."));
  EXPECT_EQ(lines[2], QString());
  EXPECT_EQ(
      lines[14],
      QStringLiteral(
          "contains the code to re-create the original image using the segments generated by the cutting."));
  Click(w->buFHelpOK);
  EXPECT_FALSE(w->meFHelpInfo->isVisible());
  EXPECT_FALSE(w->buFHelpOK->isVisible());
}

TEST_F(ChopTest, SavingAsksThenWritesTheSegmentsAndTheTable) {
  Open(200, 100);
  // Client x 150 and y 65 give cuts at 120 and 40.
  ClickAt(150, 60);                   // column cut at 120
  ClickAt(100, 65, Qt::RightButton);  // row cut at 40
  const QString chosen = In("photo.JPG");
  dialogs.QueueSave(chosen);
  w->mmFSave->trigger();
  Pump();
  // The save dialog is the second-to-last question and the advice box the last; no answer was
  // queued for the advice, and the files are written.
  const FakeDialogs::Asked& save = dialogs.asked[dialogs.asked.size() - 2];
  EXPECT_EQ(save.title, QStringLiteral("Save created image files"));
  EXPECT_EQ(LastAsked().title, QStringLiteral("Output file advice"));
  EXPECT_EQ(LastAsked().buttons, platform::MessageButtons::OkCancel);
  // The chosen .JPG gives segment names in lower case .jpg.
  EXPECT_TRUE(LastAsked().text.startsWith(
      QStringLiteral("4 image files will now be created named\n") + In("photoR1C1.jpg")));
  for (const char* name :
       {"photoR1C1.jpg", "photoR1C2.jpg", "photoR2C1.jpg", "photoR2C2.jpg", "photo.htm"})
    EXPECT_TRUE(QFile::exists(In(name))) << name;
  // The last segment is 200 - 120 by 100 - 40, without the white extra column and row.
  EXPECT_EQ(GetJPEGSize(In("photoR2C2.jpg")), (ImageSize{80, 60}));

  // Again: the warning first; Cancel there writes nothing.
  QFile::remove(In("photoR1C1.jpg"));
  dialogs.QueueSave(chosen);
  dialogs.QueueMessage(MessageResult::Cancel);
  w->mmFSave->trigger();
  Pump();
  EXPECT_EQ(LastAsked().title, QStringLiteral("File name warning"));
  EXPECT_EQ(LastAsked().text,
            QStringLiteral("Warning - some files to be created already exist.\nPress OK to "
                           "continue, else CANCEL to exit save"));
  // The removed segment staying absent shows nothing was written.
  EXPECT_FALSE(QFile::exists(In("photoR1C1.jpg")));
  // Cancel in the advice box writes nothing either.
  dialogs.QueueSave(chosen);
  dialogs.QueueMessage(MessageResult::Ok);
  // OK passes the warning, and the advice box then cancels.
  dialogs.QueueMessage(MessageResult::Cancel);
  w->mmFSave->trigger();
  Pump();
  EXPECT_EQ(LastAsked().title, QStringLiteral("Output file advice"));
  EXPECT_FALSE(QFile::exists(In("photoR1C1.jpg")));
}

TEST_F(ChopTest, SavingBeforeAnyPictureWritesOnlyTheTablesFrame) {
  dialogs.QueueSave(In("empty.bmp"));
  w->mmFSave->trigger();
  Pump();
  EXPECT_EQ(LastAsked().title, QStringLiteral("Output file advice"));
  // Without a picture there are no segments, only the table's start and end lines.
  EXPECT_TRUE(LastAsked().text.startsWith(QStringLiteral("0 image files")));
  EXPECT_EQ(FileBytes(In("empty.htm")),
            QByteArray("<TABLE CELLSPACING = 0 CELLPADDING = 0 BORDER = 0>\r\n</TABLE>\r\n"));
  EXPECT_FALSE(QFile::exists(In("emptyR1C1.bmp")));
}

TEST_F(ChopTest, SaveFailuresAreReportedWithTheFilesWritten) {
  Open(60, 30);
  ClickAt(50, 40);
  // Cuts at 20 and 40 make three columns in one row.
  ClickAt(70, 40);  // three columns
  const size_t before = dialogs.asked.size();
  dialogs.QueueSave(In("cut.jpeg"));
  w->mmFSave->trigger();
  Pump();
  // Only .bmp or .jpg segments are made, so .jpeg is refused after the save dialog with one
  // message.
  ASSERT_EQ(dialogs.asked.size(), before + 2);
  EXPECT_EQ(LastAsked().text, QStringLiteral("Can only produce .bmp or .jpg files"));
  EXPECT_EQ(LastAsked().title, QStringLiteral("Unacceptable file extension"));

  // A folder in place of the second segment stops the save after the first; the message names the
  // failed file, its reason and the file written.
  ASSERT_TRUE(QDir(tempDir.path()).mkdir("cutR1C2.bmp"));
  dialogs.QueueSave(In("cut.bmp"));
  w->mmFSave->trigger();
  Pump();
  EXPECT_EQ(LastAsked().title, QStringLiteral("Tessary"));
  EXPECT_EQ(LastAsked().text,
            QStringLiteral("%1 could not be written. There is a folder of that name.\nThe "
                           "image file %2 was written.")
                .arg(In("cutR1C2.bmp"), In("cutR1C1.bmp")));
  EXPECT_FALSE(QFile::exists(In("cut.htm")));

  // A folder where the table goes stops the save before any segment is written.
  ASSERT_TRUE(QDir(tempDir.path()).mkdir("dir.htm"));
  dialogs.QueueSave(In("dir.bmp"));
  w->mmFSave->trigger();
  Pump();
  EXPECT_EQ(LastAsked().title, QStringLiteral("No images selected"));
  EXPECT_EQ(LastAsked().text,
            QStringLiteral("Cannot create temporary file %1\nThere is a folder of that name.")
                .arg(In("dir.htm")));
  EXPECT_FALSE(QFile::exists(In("dirR1C1.bmp")));
}

TEST_F(ChopTest, ExitAndTheMainMenu) {
  Open(50, 50);
  w->mmFMenu->trigger();
  Pump();
  EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
  // Going back to the main menu keeps the picture loaded.
  EXPECT_TRUE(w->ImageLoaded);  // the picture stays for the next visit
  w->mmFExit->trigger();
  // Exit ends the application once and drops the copy of the picture.
  EXPECT_EQ(application.terminations, 1);
  EXPECT_TRUE(w->ImageCopy.isNull());
}

}  // namespace
