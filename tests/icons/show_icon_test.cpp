// The icon window driven as a user does: extraction through the open dialog, the strip,
// copying and saving, the system list, the folder search and the icon button maker.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "app/Startform.h"
#include "colour/All.h"
#include "colour/shared_colour_state.h"
#include "icon_test_tools.h"
#include "icons/Message.h"
#include "icons/ShowIcon.h"
#include "icons/icon_button.h"
#include "icons/icon_file_writer.h"
#include "icons/icon_reader.h"
#include "tests/support/window_fixture.h"

using namespace icon_test;
using platform::FakeDialogs;

namespace {

// Each test starts with the icon window open. SetUp runs the base setup, takes the window, opens
// it with the start form's icon button, and fails unless it is then the only visible window. The
// helpers reach the window only through dialogs, clicks and keys.
class IconWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w = fo8Icons;
    Click(fo1Start->bu1Icons);
    ASSERT_EQ(OnlyVisibleWindow(), w);
  }

  // Extracts the icons of a file through "Extract Icons" and the open dialog.
  void Extract(const QString& path) {
    // The path is queued before the click so that the open dialog raised by "Extract Icons" is
    // answered with it at once.
    dialogs.QueueOpen({path});
    Click(w->bu8Find);
  }

  const FakeDialogs::Asked& LastAsked() const { return dialogs.asked.back(); }

  // Clicks a cell of the strip, which makes it the current one.
  void ClickCell(int column) {
    // The cell is scrolled into view first. With seven icons the later cells lie beyond the
    // viewport, and a click at the centre of an off-screen rectangle would miss the strip.
    w->sg8Icons32->scrollToItem(w->sg8Icons32->item(0, column));
    const QRect cell = w->sg8Icons32->visualRect(w->sg8Icons32->model()->index(0, column));
    // The click goes to the viewport and not to the table, because an item view takes its mouse
    // input through its viewport.
    QTest::mouseClick(w->sg8Icons32->viewport(), Qt::LeftButton, {}, cell.center());
    Pump();
  }

  // Paints the icon over white in an opaque image, which is what the copy tests expect the
  // clipboard to hold. A fully transparent pixel comes out white, and black at alpha 128 comes out
  // a grey of about 0x7F.
  static QImage OnWhite(const QImage& icon) {
    QImage out(icon.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    // The painter is a temporary that ends at the semicolon, so its painting is finished before
    // the image is returned.
    QPainter(&out).drawImage(0, 0, icon);
    return out;
  }

  Tfo8Icons* w = nullptr;
};

TEST_F(IconWindowTest, StartsWithOnlyItsOwnButtons) {
  for (QWidget* shown : std::initializer_list<QWidget*>{w->bu8Find, w->bb8List, w->bb8Directory,
                                                        w->bu8MainMenu, w->bu8quit})
    EXPECT_TRUE(shown->isVisible());
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{w->bb8copy, w->bb8CopyToFile, w->sg8Icons32, w->ed8FileName,
                                       w->lb8FileList, w->bu8MakeButton, w->pa8IconButton,
                                       w->pa8Options, w->lb8Found, w->dl8Folders, w->bu8Search})
    EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(w->windowTitle(), "32 pixel Icon extraction");
}

// Cancelling still records the dialog's filter. The filter alternates description and pattern
// list, so 12 parts are six pairs: "All" and five kinds, with each pattern list naming the
// extension in upper and lower case.
TEST_F(IconWindowTest, TheOpenDialogOffersTheFiveKindsInBothCases) {
  dialogs.QueueCancel();
  Click(w->bu8Find);
  const QStringList parts = LastAsked().open.filter.split('|');
  ASSERT_EQ(parts.size(), 12);
  EXPECT_EQ(parts[0], "All ( *.cpl, *.dll, *.exe, *.icl, *.ico )");
  EXPECT_EQ(parts[2], "Control panel applets (*.cpl)");
  EXPECT_EQ(parts[10], "Icon file (*.ico)");
  EXPECT_TRUE(parts[1].split(';').contains("*.DLL"));
  EXPECT_TRUE(parts[1].split(';').contains("*.icl"));
  EXPECT_FALSE(w->sg8Icons32->isVisible());  // cancelled: nothing shows
  EXPECT_FALSE(w->ed8FileName->isVisible());
}

// The strip's size follows the count: five cells fit, six or more scroll.
TEST_F(IconWindowTest, TheStripFitsFiveAndScrollsMore) {
  // The widths are consistent with 32 pixels per cell plus 4: 164 = 5×32 + 4 and 36 = 32 + 4.
  // Seven cells stay 164 wide, and their extra 16 of height goes with the scroll bar that is
  // always on.
  const struct {
    const char* file;
    int count, width, height;
    bool scrolls;
  } cases[] = {
      {"library.icl", 5, 164, 36, false},
      {"modules32.exe", 7, 164, 52, true},
      {"alpha.ico", 1, 36, 36, false},
  };
  for (const auto& c : cases) {
    Extract(DataFile(c.file));
    // Every failure in this pass of the loop is tagged with the file's name.
    SCOPED_TRACE(c.file);
    EXPECT_EQ(w->IconCount, c.count);
    EXPECT_EQ(w->sg8Icons32->columnCount(), c.count);
    EXPECT_EQ(w->sg8Icons32->size(), QSize(c.width, c.height));
    EXPECT_EQ(w->sg8Icons32->horizontalScrollBarPolicy(),
              c.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(w->sg8Icons32->isVisible());
    EXPECT_TRUE(w->sg8Icons32->hasFocus());
    EXPECT_EQ(w->ed8FileName->text(), DataFile(c.file));
    for (QWidget* shown : std::initializer_list<QWidget*>{w->bb8copy, w->bb8CopyToFile,
                                                          w->bu8MakeButton, w->ed8FileName})
      EXPECT_TRUE(shown->isVisible());
  }
}

// modules64.dll holds seven icons, and the folder search later counts it as 7. One cannot be read,
// so six reach il8Icons. Cell 3 is file icon 3, cell 4 is file icon 5, and cell 6 maps to -1.
TEST_F(IconWindowTest, ASkippedIconMovesTheLaterOnesLeft) {
  Extract(DataFile("modules64.dll"));  // icon 4 cannot be read
  ASSERT_EQ(w->il8Icons.size(), 6u);
  EXPECT_EQ(w->FileIndexOfCell(3), 3);
  EXPECT_EQ(w->FileIndexOfCell(4), 5);
  EXPECT_EQ(Difference(w->il8Icons[4], ExtractFileIcon(5, DataFile("modules64.dll"))), QString());
  EXPECT_EQ(w->FileIndexOfCell(6), -1);    // the last cell stays empty
  // The only dialog recorded is the open dialog, so the skip raised no message.
  EXPECT_TRUE(dialogs.asked.size() == 1);  // and nothing was said about it
}

TEST_F(IconWindowTest, AFileWithoutIconsSaysSo) {
  // Text bytes under a .dll name, so the reader finds no icon in them.
  QFile text(tempDir.filePath("notes.dll"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("plain text");
  text.close();
  Extract(text.fileName());
  EXPECT_EQ(LastAsked().kind, FakeDialogs::Asked::Message);
  EXPECT_EQ(LastAsked().title, "No icons in file");
  EXPECT_EQ(LastAsked().text, text.fileName());
  EXPECT_FALSE(w->sg8Icons32->isVisible());
  EXPECT_FALSE(w->bb8copy->isVisible());
}

// Before any cell is clicked, copying takes cell 0. Once cell 2 is clicked, SelectedIcon follows
// it. The clipboard holds the icon composed on white.
TEST_F(IconWindowTest, CopyTakesTheCellChosenWhenTheStripLostTheFocus) {
  Extract(DataFile("modules32.exe"));
  Click(w->bb8copy);  // right after the extraction: the first cell
  EXPECT_EQ(Difference(clipboard.Image(), OnWhite(w->il8Icons[0])), QString());
  ClickCell(2);
  Click(w->bb8copy);
  EXPECT_EQ(w->SelectedIcon, 2);
  EXPECT_EQ(Difference(clipboard.Image(), OnWhite(w->il8Icons[2])), QString());
  EXPECT_TRUE(w->sg8Icons32->hasFocus());  // given back
}

TEST_F(IconWindowTest, SavingWritesTheIconOfTheChosenCell) {
  Extract(DataFile("modules32.exe"));
  ClickCell(4);  // shows file icon 5: icon 4 was skipped
  const QString path =
      tempDir.filePath("my.pictures/chosen.ico");  // a dot in a folder is no extension
  QDir().mkpath(QFileInfo(path).path());
  dialogs.QueueSave(path);
  Click(w->bb8CopyToFile);
  // Unlike the button maker's save, this dialog asks before it overwrites a file.
  EXPECT_EQ(LastAsked().save.filter, "Icon file (*.ico)|*.ico");
  EXPECT_EQ(LastAsked().save.defaultExt, "ico");
  EXPECT_TRUE(LastAsked().save.overwritePrompt);
  // The file is exactly the writer's bytes for the icon shown in the clicked cell, and not those
  // of file icon 4.
  EXPECT_EQ(ReadAll(path), icons::IconFileBytes(ExtractFileIcon(5, DataFile("modules32.exe"))));
  EXPECT_EQ(ReadAll(path).size(), 766);
  EXPECT_TRUE(w->sg8Icons32->hasFocus());
}

// ".icon1" is not an accepted extension, so the message gives the path and nothing is written.
TEST_F(IconWindowTest, ANameWithALongExtensionIsRefused) {
  Extract(DataFile("alpha.ico"));
  const QString path = tempDir.filePath("icon.icon1");
  dialogs.QueueSave(path);
  Click(w->bb8CopyToFile);
  EXPECT_EQ(LastAsked().title, "Invalid file extension");
  EXPECT_EQ(LastAsked().text, path);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IconWindowTest, AFailedSaveSaysWhy) {
  Extract(DataFile("alpha.ico"));
  // The parent folder does not exist, so the write fails. The message names the path, and the
  // window stays open.
  const QString path = tempDir.filePath("missing/icon.ico");
  dialogs.QueueSave(path);
  Click(w->bb8CopyToFile);
  EXPECT_EQ(LastAsked().kind, FakeDialogs::Asked::Message);
  EXPECT_TRUE(LastAsked().text.contains(path)) << LastAsked().text.toStdString();
  EXPECT_TRUE(w->isVisible());
}

TEST_F(IconWindowTest, TheSystemListOpensTheDialogOnTheResolvedPath) {
  QDir(tempDir.path()).mkpath("windows/system32");
  QFile::copy(DataFile("modules64.dll"), tempDir.filePath("windows/system32/shell32.dll"));
  // The trailing slash is kept because the system list resolves its entries under this root. The
  // shell32 copy there is modules64.dll, whose seven icons give IconCount 7 below.
  w->WindowsRoot = tempDir.path() + "/";
  Extract(DataFile("alpha.ico"));
  Click(w->bb8List);
  EXPECT_TRUE(w->lb8FileList->isVisible());
  EXPECT_EQ(w->lb8FileList->geometry(), QRect(6, 43, 200, 125));
  EXPECT_EQ(w->lb8FileList->count(), 9);
  // While the list shows, the strip and its copy button are hidden.
  EXPECT_FALSE(w->sg8Icons32->isVisible());
  EXPECT_FALSE(w->bb8copy->isVisible());

  w->lb8FileList->SelectIndex(2);  // Windows\System\Shell32.dll
  dialogs.QueueOpen({tempDir.filePath("windows/system32/shell32.dll")});
  // The list's mouse-up handler is called directly. It opens the dialog preset to the resolved
  // path in native separators and closes the list.
  w->lb8FileList->OnMouseUp(platform::MouseButton::Left);
  Pump();
  EXPECT_EQ(dialogs.asked.back().open.fileName,
            QDir::toNativeSeparators(tempDir.filePath("windows/system32/shell32.dll")));
  EXPECT_FALSE(w->lb8FileList->isVisible());
  EXPECT_EQ(w->IconCount, 7);
}

TEST_F(IconWindowTest, TheFolderSearchListsFilesAndOpensTheOneClicked) {
  QFile::copy(DataFile("modules64.dll"), tempDir.filePath("shell32.dll"));
  // A file whose bytes are an icon but whose name is .txt. The single result below shows that the
  // name alone keeps it out of the search.
  QFile::copy(DataFile("alpha.ico"), tempDir.filePath("notes.txt"));
  Click(w->bb8Directory);
  for (QWidget* shown :
       std::initializer_list<QWidget*>{w->dl8Folders, w->dc8Drive, w->bu8Search, w->bu8Cancel})
    EXPECT_TRUE(shown->isVisible());
  w->dl8Folders->SetDirectory(tempDir.path());
  Click(w->bu8Search);
  EXPECT_FALSE(foDMessage->isVisible());
  ASSERT_TRUE(w->lb8Found->isVisible());
  EXPECT_TRUE(w->bu8Cancel->isVisible());
  EXPECT_FALSE(w->bu8Search->isVisible());
  ASSERT_EQ(w->lb8Found->count(), 1);
  // Each row is the icon count padded to four characters, two spaces and the file name. The
  // fixed-width Courier font lines the counts up.
  EXPECT_EQ(w->lb8Found->item(0)->text(), "   7  shell32.dll");
  EXPECT_EQ(w->lb8Found->font().family(), "Courier");

  w->lb8Found->SelectIndex(0);
  // Clicking a found file opens the dialog on that file. Cancelling it clears the window of both
  // the search and the strip.
  dialogs.QueueCancel();
  w->lb8Found->OnMouseUp(platform::MouseButton::Left);
  Pump();
  EXPECT_EQ(LastAsked().open.fileName, QDir::toNativeSeparators(tempDir.filePath("shell32.dll")));
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{w->lb8Found, w->bu8Cancel, w->sg8Icons32, w->dl8Folders})
    EXPECT_FALSE(hidden->isVisible());  // cancelled: the window is empty
}

// In an empty folder the search ends with a message and shows no list. The Cancel button
// afterwards hides the folder list and itself.
TEST_F(IconWindowTest, AFolderWithoutIconFilesSaysSoAndCancelClears) {
  Click(w->bb8Directory);
  w->dl8Folders->SetDirectory(tempDir.path());
  Click(w->bu8Search);
  EXPECT_EQ(LastAsked().text, "No files found containing icons");
  EXPECT_FALSE(w->lb8Found->isVisible());
  EXPECT_FALSE(w->bu8Search->isVisible());

  Click(w->bb8Directory);
  Click(w->bu8Cancel);
  EXPECT_FALSE(w->dl8Folders->isVisible());
  EXPECT_FALSE(w->bu8Cancel->isVisible());
}

// Each test starts in the maker with file icon 1 of modules32.exe, chosen through cell 1, so
// il8Icons[1] is the icon the frame holds.
class IconButtonTest : public IconWindowTest {
 protected:
  void SetUp() override {
    IconWindowTest::SetUp();
    Extract(DataFile("modules32.exe"));
    ClickCell(1);
    Click(w->bu8MakeButton);
  }
  // Selecting a row and then calling the mouse-up handler is the path a click takes. Pump lets the
  // resulting repaint run.
  void Choose(platform::ListBox* list, int index) {
    list->SelectIndex(index);
    list->OnMouseUp(platform::MouseButton::Left);
    Pump();
  }
  // A click on the panel builds the image and closes any open option list.
  void ClickPanel() {
    QTest::mouseClick(w->pa8IconButton, Qt::LeftButton, {}, QPoint(5, 5));
    Pump();
  }
  QImage Copied() {
    Click(w->bb8ClipboardButton);
    return clipboard.Image();
  }
};

TEST_F(IconButtonTest, OpensWithTheDefaults) {
  EXPECT_TRUE(w->ButtonMode);
  EXPECT_TRUE(w->pa8IconButton->isVisible());
  EXPECT_TRUE(w->pa8Options->isVisible());
  EXPECT_EQ(w->pa8IconButton->size(), QSize(36, 36));
  EXPECT_EQ(w->pa8IconButton->caption, "Click");
  EXPECT_EQ(w->pa8IconButton->frame.colour, icons::kButtonFace);
  EXPECT_FALSE(w->lb8Size->isVisible());
}

// The image is the frame with the icon centred: its size and the icon's place follow the
// bevel width and the border.
TEST_F(IconButtonTest, TheImageFollowsBevelAndBorder) {
  // Here size is a list index and bevelWidth is index + 1. The tests bear out inset = 2×bevelWidth
  // + border and side = 32 + 2×inset. For example, index 3 with border 3 gives bevelWidth 4, inset
  // 11 and side 54.
  const struct {
    int size, border, side, inset;
  } cases[] = {{0, 0, 36, 2}, {3, 3, 54, 11}, {1, 2, 44, 6}};
  for (const auto& c : cases) {
    Click(w->bb8BevelWidth);
    Choose(w->lb8Size, c.size);
    Click(w->bb8Border);
    Choose(w->lb8Border, c.border);
    EXPECT_TRUE(w->lb8Border->isVisible());  // a list stays open after a choice
    ClickPanel();
    EXPECT_FALSE(w->lb8Border->isVisible());  // the panel click closes it
    const QImage image = Copied();
    ASSERT_EQ(image.size(), QSize(c.side, c.side));
    icons::IconButtonFrame frame;
    frame.bevelWidth = c.size + 1;
    frame.borderWidth = c.border;
    EXPECT_EQ(Difference(image, icons::ComposeIconButton(frame, w->il8Icons[1])), QString());
    // The icon's own transparent corner shows the frame's colour at the inset.
    EXPECT_EQ(image.pixel(c.inset + 31, c.inset), platform::ToQRgb(icons::kButtonFace));
    // In the default raised look, the top-left corner is the highlight and the bottom-right corner
    // is the shadow.
    EXPECT_EQ(image.pixel(0, 0), platform::ToQRgb(icons::kButtonHighlight));
    EXPECT_EQ(image.pixel(c.side - 1, c.side - 1), platform::ToQRgb(icons::kButtonShadow));
  }
}

TEST_F(IconButtonTest, WithoutBevelsTheIconLiesOnAPlainSquare) {
  Click(w->bb8InnerBevel);
  Choose(w->lb8Bevels, 0);
  Click(w->bb8OuterBevel);
  // One list, lb8Bevels, serves both bevels. It reopens on each bevel's own stored choice, so
  // choosing 0 for the inner bevel leaves the outer bevel at 1.
  EXPECT_EQ(w->lb8Bevels->SelectedIndex(), 1);  // the outer bevel's own choice
  Choose(w->lb8Bevels, 0);
  ClickPanel();
  const QImage image = Copied();
  EXPECT_EQ(image.pixel(0, 0), platform::ToQRgb(icons::kButtonFace));
  EXPECT_EQ(image.pixel(35, 35), platform::ToQRgb(icons::kButtonFace));
  EXPECT_EQ(image.pixel(1, 34), platform::ToQRgb(icons::kButtonFace));
}

TEST_F(IconButtonTest, AnOptionErasesTheImageUntilTheNextClick) {
  ClickPanel();
  // After the panel click, the centre holds the icon and not the window colour.
  EXPECT_NE(Copied().pixel(18, 18), platform::ToQRgb(kWindowColour));
  Click(w->bb8BevelWidth);
  // Index 1 gives bevelWidth 2, so inset is 4 and side is 40. The caption returning to "Click"
  // marks the erased image.
  Choose(w->lb8Size, 1);
  EXPECT_EQ(w->pa8IconButton->caption, "Click");
  EXPECT_EQ(w->pa8IconButton->size(), QSize(40, 40));
  const QImage empty = Copied();  // a square of the window colour
  EXPECT_EQ(empty.size(), QSize(40, 40));
  EXPECT_EQ(empty.pixel(20, 20), platform::ToQRgb(kWindowColour));
  EXPECT_EQ(PixelAt(w, 72 + 20, 165 + 20), kWindowColour);
}

// The lists open with the focus, so they are used with the keys as well: the choice a key
// moves to is taken like a click, and the panel always agrees with what the list shows.
TEST_F(IconButtonTest, TheOptionListsTakeAChoiceMadeWithTheKeys) {
  ClickPanel();
  Click(w->bb8BevelWidth);
  QTest::keyClick(w->lb8Size, Qt::Key_Down);
  QTest::keyClick(w->lb8Size, Qt::Key_Down);
  EXPECT_EQ(w->lb8Size->SelectedIndex(), 2);
  // Two Down keys reach index 2, so bevelWidth is 3, inset 6 and side 44. End then selects border
  // 3, which gives inset 9 and side 50.
  EXPECT_EQ(w->pa8IconButton->frame.bevelWidth, 3);
  EXPECT_EQ(w->pa8IconButton->size(), QSize(44, 44));
  EXPECT_EQ(w->pa8IconButton->caption, "Click");
  EXPECT_EQ(PixelAt(w, 72 + 20, 165 + 20), kWindowColour);  // the image is erased

  Click(w->bb8Border);
  QTest::keyClick(w->lb8Border, Qt::Key_End);
  EXPECT_EQ(w->pa8IconButton->frame.borderWidth, 3);
  EXPECT_EQ(w->pa8IconButton->size(), QSize(50, 50));

  Click(w->bb8OuterBevel);
  QTest::keyClick(w->lb8Bevels, Qt::Key_Down);
  EXPECT_EQ(w->pa8IconButton->frame.outer, icons::BevelStyle::Lowered);
  // Only the outer bevel changes; the inner bevel keeps its Raised default.
  EXPECT_EQ(w->OuterBevelChoice, 2);
  EXPECT_EQ(w->pa8IconButton->frame.inner, icons::BevelStyle::Raised);
  // A key that moves nothing changes nothing.
  ClickPanel();
  Click(w->bb8OuterBevel);
  QTest::keyClick(w->lb8Bevels, Qt::Key_Down);
  // The panel click cleared the caption. It staying empty shows the key did not erase the image.
  EXPECT_EQ(w->pa8IconButton->caption, "");
}

TEST_F(IconButtonTest, TheColourComesFromThe24BitWindow) {
  Click(w->bb8GetColour);
  EXPECT_EQ(OnlyVisibleWindow(), fo2all);
  EXPECT_EQ(ReturnTarget, kReturnToIcons);
  EXPECT_TRUE(ColourRequest);
  // The user mixes pure red in the 24-bit window, which publishes it, and returns.
  fo2all->sc2ForeRed->setValue(255);
  fo2all->sc2ForeGreen->setValue(0);
  fo2all->sc2ForeBlue->setValue(0);
  Pump();
  Click(fo2all->bu2Icons);
  EXPECT_EQ(OnlyVisibleWindow(), w);
  EXPECT_EQ(w->pa8IconButton->frame.colour, platform::RGBValue(255, 0, 0));
  EXPECT_EQ(w->pa8IconButton->caption, "Click");
  EXPECT_TRUE(w->pa8IconButton->isVisible());  // the settings survive the trip
}

TEST_F(IconButtonTest, FocusingTheStripClosesTheMaker) {
  // Putting the focus on the strip leaves button mode and brings back the make-button button.
  Focus(w->sg8Icons32);
  EXPECT_FALSE(w->ButtonMode);
  EXPECT_FALSE(w->pa8IconButton->isVisible());
  EXPECT_TRUE(w->bu8MakeButton->isVisible());
}

TEST_F(IconButtonTest, SavingChoosesTheFormatFromTheName) {
  ClickPanel();
  const QString png = tempDir.filePath("button.png");
  dialogs.QueueSave(png);
  Click(w->bb8FileButton);
  // The filter offers only bitmaps, yet a .png name writes PNG bytes. The format follows the name,
  // and a name with no extension is refused.
  EXPECT_EQ(LastAsked().save.filter, "Bitmap image (*.bmp)|*.bmp");
  EXPECT_TRUE(ReadAll(png).startsWith("\x89PNG"));
  EXPECT_EQ(QImage(png).size(), QSize(36, 36));

  const QString bmp = tempDir.filePath("button.bmp");
  dialogs.QueueSave(bmp);
  Click(w->bb8FileButton);
  EXPECT_TRUE(ReadAll(bmp).startsWith("BM"));

  const QString refused = tempDir.filePath("my.pictures/button");
  dialogs.QueueSave(refused);
  Click(w->bb8FileButton);
  EXPECT_EQ(LastAsked().title, "Invalid file extension");
}

TEST_F(IconWindowTest, MainMenuAndQuit) {
  // The main menu returns to the start form, and the icon button reopens the window. Quit counts
  // one termination.
  Click(w->bu8MainMenu);
  EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
  Click(fo1Start->bu1Icons);
  Click(w->bu8quit);
  EXPECT_EQ(application.terminations, 1);
}

}  // namespace
