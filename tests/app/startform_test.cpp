// Start-up, the main menu, moving between windows, quick colour and quick font.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <functional>

#include "app/Startform.h"
#include "colour/All.h"
#include "colour/shared_colour_state.h"
#include "icons/MakeButtons.h"
#include "icons/Message.h"
#include "icons/ShowIcon.h"
#include "images/Chop.h"
#include "images/ImageConvert.h"
#include "images/ImageDisplay.h"
#include "images/ImageSizes.h"
#include "images/ScreenGrab.h"
#include "references/Namespage.h"
#include "references/Netscape.h"
#include "references/Picker.h"
#include "references/Special.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

// The tests use the fixture's application, clipboard and dialogs objects and its Click, Pump,
// OnlyVisibleWindow and PixelAt helpers; application.terminations is read as a count of program
// endings.
class StartformTest : public WindowTest {};

TEST_F(StartformTest, FourteenWindowsAreCreatedWithTheirCaptionsAndColour) {
  // Each global window pointer is paired with its expected caption; the message window is expected
  // to have an empty one.
  const std::pair<Form*, const char*> windows[] = {
      {fo1Start, "Tessary"},
      {fo2all, "24 bit Colours - 16,777,216 colours"},
      {fo3Names, "HTML colour names"},
      {fo5Netscape, "Browsers colour palettes"},
      {fo6Picker, "Screen colour picker"},
      {fo7Special, "Special characters map"},
      {fo8Icons, "32 pixel Icon extraction"},
      {fo9ScreenCopy, "Copy Screen"},
      {foAImageSize, "Find image size"},
      {foBConvertImage, "Image file converter"},
      {foCShowImages, "Display JPEG and GIF images"},
      {foDMessage, ""},
      {foEButtons, "Create buttons"},
      {foFChop, "Chop image"},
  };
  for (const auto& [form, caption] : windows) {
    ASSERT_NE(form, nullptr) << caption;
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(caption));
    // Every window must carry the same colour value, the one the start window's pixel is checked
    // against below.
    EXPECT_EQ(form->Color(), 15781032u) << caption;
  }
  // The main menu is the first window created and the only one shown.
  EXPECT_EQ(QApplication::topLevelWidgets().indexOf(fo1Start) >= 0, true);
  EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
  EXPECT_EQ(fo1Start->pa1Introduction->currentWidget(), fo1Start->ts1About);
  EXPECT_EQ(fo1Start->ClientWidth(), 522 - 8);
  EXPECT_EQ(fo1Start->ClientHeight(), 425 - 27);
  // A pixel near the corner must show that colour too, so the background is actually painted, not
  // only stored.
  EXPECT_EQ(PixelAt(fo1Start, 3, 3), 15781032u);
  EXPECT_EQ(foDMessage->ClientWidth(), 143);
  EXPECT_EQ(foDMessage->ClientHeight(), 58);
}

// The main menu sets the start values and the screen picker, created later, sets both
// shared texts to white again.
TEST_F(StartformTest, SharedColourStateStartsClean) {
  EXPECT_FALSE(ForeChanged);
  EXPECT_FALSE(BackChanged);
  EXPECT_EQ(SharedForeHex, "FFFFFF");
  EXPECT_EQ(SharedBackHex, "FFFFFF");
  EXPECT_EQ(ReturnTarget, 99);
  EXPECT_FALSE(ColourRequest);
}

TEST_F(StartformTest, MainMenuShowsItsTitlePagesAndDescriptions) {
  Tfo1Start* m = fo1Start;
  EXPECT_EQ(m->la1Title->text(), "Tessary");
  EXPECT_EQ(m->la1Title->font().pixelSize(), 48);
  EXPECT_EQ(m->la1version->text(), "Version 1.2");
  const QStringList pages{" About Tessary", "Colours", "Images", "Assorted", "Alter Image"};
  // This is an ASSERT so that a wrong page count stops the test before tabText is read with an
  // index out of range.
  ASSERT_EQ(m->pa1Introduction->count(), pages.size());
  for (int i = 0; i < pages.size(); ++i) EXPECT_EQ(m->pa1Introduction->tabText(i), pages[i]);
  EXPECT_EQ(m->laiComment->text(), "Constructive comments welcome");
  EXPECT_FALSE(m->mb1Warranty->toPlainText().isEmpty());

  // Texts are compared exactly, so the space before the comma, the double space and the trailing
  // space in these texts are part of what is expected.
  const std::pair<QLabel*, const char*> labels[] = {
      {m->la1QuickPick, "Select colour from dialog box and copy to clipboard"},
      {m->la1AllColours, "Display and select colours from the 24 bit colour palette"},
      {m->la1HTMLColour, "Display and select colours from the HTML named colours"},
      {m->la1Browsers, "Display and select colours from the browser non-dithered colours"},
      {m->la1Picker, "Select colour of a pixel on the screen"},
      {m->la1Icons, "Extract icons from files. Create buttons using extracted icons"},
      {m->la1ImageSize, "Find image width and height for image files"},
      {m->la1FileConvert, "Convert bitmap BMP files to JPEG , and JPEG files to BMP"},
      {m->la1ViewImages, "View selected JPEG, GIF and PNG files "},
      {m->la1Fonts, "Select font name from dialog box and copy to clipboard"},
      {m->la1SpecialChars, "Display and select HTML special characters"},
      {m->la1ScreenCopy, "Copy user selected portions of screen to clipboard or bitmap file"},
      {m->la1Chop, "Cut image to create  smaller image segment files"},
  };
  for (const auto& [label, text] : labels) EXPECT_EQ(label->text(), QString::fromUtf8(text));
  EXPECT_TRUE(m->Label1->text().startsWith("Create SIMPLE button images"));
  EXPECT_EQ(m->bu1DisplayJPEG->toolTip(), "Display JPEG and GIF files in HTML format");
  // The two quick-result boxes stay hidden; the quick tests below check that using them does not
  // show them.
  EXPECT_TRUE(m->ed1QuickHex->isHidden());
  EXPECT_TRUE(m->ed1QuickFont->isHidden());
}

// The buttons, pages and windows are fetched through functions, so the global pointers are read
// when each case runs, not when the table is built.
struct ToolCase {
  const char* caption;
  std::function<QPushButton*()> button;
  std::function<QWidget*()> page;
  std::function<Form*()> window;
  std::function<void()> back;  // the window's way back to the main menu
};

TEST_F(StartformTest, EveryToolButtonShowsItsWindowAndTheWayBackKeepsThePage) {
  // The way back differs by window: the 24 bit window uses bu2Special, and the chop window
  // triggers a menu action instead of clicking a button.
  const ToolCase cases[] = {
      {"24 Bit Colours", [] { return fo1Start->bu1AllColours; },
       [] { return fo1Start->ts1Colours; }, [] { return fo2all; },
       [] { fo2all->bu2Special->click(); }},
      {"HTML Colours", [] { return fo1Start->bu1HTMLColours; }, [] { return fo1Start->ts1Colours; },
       [] { return fo3Names; }, [] { fo3Names->bb3MainMenu->click(); }},
      {"Browsers", [] { return fo1Start->bu1Browsers; }, [] { return fo1Start->ts1Colours; },
       [] { return fo5Netscape; }, [] { fo5Netscape->bb5MainMenu->click(); }},
      {"Screen picker", [] { return fo1Start->bu1Picker; }, [] { return fo1Start->ts1Colours; },
       [] { return fo6Picker; }, [] { fo6Picker->bu6Menu->click(); }},
      {"Icons", [] { return fo1Start->bu1Icons; }, [] { return fo1Start->ts1Images; },
       [] { return fo8Icons; }, [] { fo8Icons->bu8MainMenu->click(); }},
      {"Image size", [] { return fo1Start->bu1ImageSize; }, [] { return fo1Start->ts1Images; },
       [] { return foAImageSize; }, [] { foAImageSize->buAMenu->click(); }},
      {"File convert", [] { return fo1Start->bu1Convert; }, [] { return fo1Start->ts1Images; },
       [] { return foBConvertImage; }, [] { foBConvertImage->buBMenu->click(); }},
      {"View Images", [] { return fo1Start->bu1DisplayJPEG; }, [] { return fo1Start->ts1Images; },
       [] { return foCShowImages; }, [] { foCShowImages->buCMainMEnu->click(); }},
      {"Special chars.", [] { return fo1Start->bu1SpecialChars; },
       [] { return fo1Start->ts1Assorted; }, [] { return fo7Special; },
       [] { fo7Special->bu724bit->click(); }},
      {"Screen copy", [] { return fo1Start->bu1CopyScreen; }, [] { return fo1Start->ts1Assorted; },
       [] { return fo9ScreenCopy; }, [] { fo9ScreenCopy->bu9MainMenu->click(); }},
      {"Create buttons", [] { return fo1Start->bu1Buttons; }, [] { return fo1Start->ts1Assorted; },
       [] { return foEButtons; }, [] { foEButtons->foEMenu->click(); }},
      {"Chop image", [] { return fo1Start->bu1Chop; }, [] { return fo1Start->ts1Alter; },
       [] { return foFChop; }, [] { foFChop->mmFMenu->trigger(); }},
  };
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.button()->text(), QString::fromUtf8(c.caption));
    // The tool's page is selected before the click, so that after the way back the test can check
    // that this same page is still the current one.
    fo1Start->pa1Introduction->setCurrentWidget(c.page());
    Click(c.button());
    EXPECT_EQ(OnlyVisibleWindow(), c.window());
    c.back();
    // Pending events are pumped after the way back and before the start window is expected to be
    // the only visible one.
    Pump();
    EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
    EXPECT_EQ(fo1Start->pa1Introduction->currentWidget(), c.page());
  }
  // None of the switches above may end the program.
  EXPECT_EQ(application.terminations, 0);
}

TEST_F(StartformTest, EveryQuitButtonEndsTheProgram) {
  // One Quit button on the start window and one on each of its four tool pages.
  for (QPushButton* quit : {fo1Start->bu1Quit, fo1Start->bu1ColourQuit, fo1Start->bu1ImageQuit,
                            fo1Start->bu1AssortedQuit, fo1Start->ts1AlterQuit}) {
    EXPECT_EQ(quit->text(), "Quit");
    // The count is read before each click, so each button must add exactly one termination.
    const int before = application.terminations;
    quit->click();
    EXPECT_EQ(application.terminations, before + 1);
  }
}

TEST_F(StartformTest, ClosingAnyWindowWithItsCloseBoxEndsTheProgram) {
  // Each pointer is cast so the braced list has the single type Form*; the message window is left
  // out and tested separately below.
  for (Form* form :
       {static_cast<Form*>(fo1Start), static_cast<Form*>(fo2all), static_cast<Form*>(fo3Names),
        static_cast<Form*>(fo5Netscape), static_cast<Form*>(fo6Picker),
        static_cast<Form*>(fo7Special), static_cast<Form*>(fo8Icons),
        static_cast<Form*>(fo9ScreenCopy), static_cast<Form*>(foAImageSize),
        static_cast<Form*>(foBConvertImage), static_cast<Form*>(foCShowImages),
        static_cast<Form*>(foEButtons), static_cast<Form*>(foFChop)}) {
    const int before = application.terminations;
    // Each window is shown first, so close acts on an open window.
    form->show();
    form->close();
    EXPECT_EQ(application.terminations, before + 1) << form->windowTitle().toStdString();
  }
  // The message window has no close box: closing it does nothing.
  const int before = application.terminations;
  foDMessage->show();
  foDMessage->close();
  EXPECT_EQ(application.terminations, before);
  // The message window must still be visible after close, not only leave the count unchanged.
  EXPECT_TRUE(foDMessage->isVisible());
}

TEST_F(StartformTest, QuickColourCopiesTheDialogsColourAfterOkAndAfterCancel) {
  fo1Start->pa1Introduction->setCurrentWidget(fo1Start->ts1Colours);
  dialogs.QueueCancel();
  Click(fo1Start->bu1QuickPick);
  // The first Cancel, before any colour has been chosen, still copies black.
  EXPECT_EQ(clipboard.text, "$000000");  // black until a colour has been chosen once
  ASSERT_EQ(dialogs.asked.size(), 1u);
  // The colour dialog is asked to open fully.
  EXPECT_TRUE(dialogs.asked[0].fullOpen);

  dialogs.QueueColour(RGBValue(0, 0, 255));
  Click(fo1Start->bu1QuickPick);
  // The copied text is "$" followed by red, green and blue as two hex digits each.
  EXPECT_EQ(clipboard.text, "$0000FF");  // red, green, blue order

  dialogs.QueueColour(RGBValue(255, 128, 0));
  Click(fo1Start->bu1QuickPick);
  EXPECT_EQ(clipboard.text, "$FF8000");

  dialogs.QueueCancel();
  Click(fo1Start->bu1QuickPick);
  EXPECT_EQ(clipboard.text, "$FF8000");  // Cancel repeats the last colour
  // The dialog was opened on the last chosen colour, and Cancel copies that colour again.
  EXPECT_EQ(dialogs.asked.back().initialColour, RGBValue(255, 128, 0));
  EXPECT_TRUE(fo1Start->ed1QuickHex->isHidden());
}

TEST_F(StartformTest, QuickFontCopiesOnlyTheFaceNameAndCancelLeavesTheClipboard) {
  fo1Start->pa1Introduction->setCurrentWidget(fo1Start->ts1Assorted);
  // The clipboard is preset so the test can tell that Cancel writes nothing.
  clipboard.SetText("kept");
  dialogs.QueueCancel();
  Click(fo1Start->bu1QuickFont);
  EXPECT_EQ(clipboard.text, "kept");
  ASSERT_EQ(dialogs.asked.size(), 1u);
  // The font dialog first opens on 8-point MS Sans Serif.
  EXPECT_EQ(dialogs.asked[0].initialFont.name, "MS Sans Serif");
  EXPECT_EQ(dialogs.asked[0].initialFont.size, 8);

  Font arial;
  arial.name = "Arial";
  arial.size = 14;
  arial.bold = true;
  dialogs.QueueFont(arial);
  Click(fo1Start->bu1QuickFont);
  // Only the face name is copied; the size and the bold setting are dropped.
  EXPECT_EQ(clipboard.text, "Arial");
  // The dialog keeps its last font for the next use.
  dialogs.QueueCancel();
  Click(fo1Start->bu1QuickFont);
  EXPECT_EQ(dialogs.asked.back().initialFont.name, "Arial");
  // Cancel after a choice leaves the earlier name on the clipboard, since Cancel writes nothing.
  EXPECT_EQ(clipboard.text, "Arial");
}

}  // namespace
