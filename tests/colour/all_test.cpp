/*
 * Tests the 24-bit colour window by driving its controls the way a user does: typing into boxes,
 * pressing Enter, Tab, buttons and palette cells, then reading back the stored texts and channel
 * ints, the controls, the shared hand-over globals and painted pixels. Before each test the
 * fixture makes that window the only visible one. The Panel helpers gather one side's controls so
 * a single check can compare every view of a colour against one six-digit text. The dialogs,
 * clipboard and application objects count beeps, copied text, dialog requests and terminations, so
 * side effects are checked without real dialogs.
 */
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "app/Startform.h"
#include "colour/All.h"
#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "icons/MakeButtons.h"
#include "icons/ShowIcon.h"
#include "references/Namespage.h"
#include "references/Netscape.h"
#include "references/Picker.h"
#include "tests/support/window_fixture.h"

using platform::Edit;
using platform::TColor;

namespace {

// Every test starts from the colour window shown alone. Its stored colours carry over between
// tests unless a test changes them; most tests assume white foreground and black background.
class AllTest : public WindowTest {
 protected:
  void SetUp() override {
    // Base setup runs first so the window is shown only after the fixture has finished its own
    // preparation.
    WindowTest::SetUp();
    ShowColourWindow();
  }

  // Makes the colour window the one visible window, as a visit from another window
  // does; a window already shown repaints, as when it is uncovered.
  static void ShowColourWindow() {
    // A window that is already visible would not run its show path again, so it is refreshed
    // instead. Refresh writes the stored values back into the boxes, discarding refused or
    // uncommitted text.
    if (fo2all->isVisible()) {
      fo2all->Refresh();
    } else {
      // Hiding all other top-level windows gives the later OnlyVisibleWindow checks a known start.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != fo2all) w->hide();
      fo2all->show();
      // Making it the active window lets focus changes and key events reach its boxes.
      QApplication::setActiveWindow(fo2all);
    }
    // Pending show and paint events are processed before any assertion reads controls or pixels.
    Pump();
  }

  // Index 0, 1 and 2 mean red, green and blue in every array here.
  struct Panel {
    // A reference to the stored text, not a copy, so reading it later sees the value current at
    // that moment.
    const QString& hex;
    // Pointers to the stored channel ints, read through when the check runs.
    const int* channel[3];
    QScrollBar* scroll[3];
    Edit* decimal[3];
    Edit* pair[3];
    Edit* value;
  };
  static Panel Fore() {
    Tfo2all* w = fo2all;
    return {ForeHex,
            {&ForeRed, &ForeGreen, &ForeBlue},
            {w->sc2ForeRed, w->sc2ForeGreen, w->sc2ForeBlue},
            {w->ed2ForeRedDecimal, w->ed2ForeGreenDecimal, w->ed2ForeBlueDecimal},
            {w->ed2ForeRedHex, w->ed2ForeGreenHex, w->ed2ForeBlueHex},
            w->ed2ForeHexValue};
  }
  static Panel Back() {
    Tfo2all* w = fo2all;
    return {BackHex,
            {&BackRed, &BackGreen, &BackBlue},
            {w->sc2BackRed, w->sc2BackGreen, w->sc2BackBlue},
            {w->ed2BackRedDecimal, w->ed2BackGreenDecimal, w->ed2BackBlueDecimal},
            {w->ed2BackRedHex, w->ed2BackGreenHex, w->ed2BackBlueHex},
            w->ed2BackHexValue};
  }

  // The stored colour is the text, and every control of the panel shows it.
  static void ExpectPanelShows(const Panel& p, const QString& text) {
    // For "80FFFF" this gives red 128, green 255 and blue 255.
    const SplitColour s = SplitColourText(text);
    const int values[3] = {s.red, s.green, s.blue};
    EXPECT_EQ(p.hex, text);
    EXPECT_EQ(p.value->text(), text);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(*p.channel[i], values[i]) << "channel " << i;
      EXPECT_EQ(p.scroll[i]->value(), values[i]) << "channel " << i;
      EXPECT_EQ(p.decimal[i]->text(), QString::number(values[i])) << "channel " << i;
      // The pair box of channel i shows characters 2i and 2i+1 of the text, for example "80" for
      // red in "80FFFF". The comparison is case sensitive, so the boxes must show upper case.
      EXPECT_EQ(p.pair[i]->text(), text.mid(2 * i, 2)) << "channel " << i;
    }
  }

  // Types any characters, letters of every script and control characters included, as
  // key events carrying that text, then leaves the box with Tab.
  static void TypeRawInto(Edit* box, const QString& text) {
    Focus(box);
    box->selectAll();
    // Select all and Delete empty the box, so the typed text replaces the old entry instead of
    // being inserted into it.
    QTest::keyClick(box, Qt::Key_Delete);
    for (QChar c : text) {
      // Key code 0 with a text makes the box receive only the character, so control characters and
      // letters from any script arrive as typed text rather than as named keys.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &release);
    }
    Pump();
    // Leaving the box with Tab is what commits the entry or refuses it.
    QTest::keyClick(box, Qt::Key_Tab);
    Pump();
  }

  // Reads the painted colour at a point in the window's own coordinates.
  static TColor Sample(int x, int y) { return PixelAt(fo2all, x, y); }
  static constexpr int kForeBlockX = 135, kForeBlockY = 323;  // inside the foreground block
  static constexpr int kBackAreaX = 45, kBackAreaY = 323;     // background, outside the block
};

// ---- window and controls --------------------------------------------------------------

TEST_F(AllTest, ShowsTheStartColoursInEveryControlAndTheSwatches) {
  EXPECT_EQ(fo2all->windowTitle(), QStringLiteral("24 bit Colours - 16,777,216 colours"));
  // The window's background colour, which also shows in the palette gaps below.
  EXPECT_EQ(fo2all->Color(), TColor(15781032));
  EXPECT_EQ(fo2all->pa2fore->geometry(), QRect(16, 12, 300, 112));
  EXPECT_EQ(fo2all->pa2back->geometry(), QRect(16, 132, 300, 112));
  ExpectPanelShows(Fore(), QStringLiteral("FFFFFF"));
  ExpectPanelShows(Back(), QStringLiteral("000000"));
  EXPECT_EQ(Sample(kForeBlockX, kForeBlockY), platform::kWhite);
  EXPECT_EQ(Sample(kBackAreaX, kBackAreaY), platform::kBlack);
  EXPECT_EQ(Sample(30, 300), platform::kWhite);  // the white outline
  EXPECT_EQ(Sample(239, 300), platform::kWhite);
  // With no colour request, the Return button is hidden and its blink timer is stopped.
  EXPECT_FALSE(fo2all->bu2Icons->isVisible());
  EXPECT_FALSE(fo2all->ti2timer->isActive());
  EXPECT_EQ(fo2all->ti2timer->interval(), 1000);
  for (const Panel& p : {Fore(), Back()}) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(p.scroll[i]->minimum(), 0);
      EXPECT_EQ(p.scroll[i]->maximum(), 255);
      EXPECT_EQ(p.scroll[i]->singleStep(), 1);
      // A page step of 1 makes a click on the track move the channel by one, like an arrow click.
      EXPECT_EQ(p.scroll[i]->pageStep(), 1);
      // Three digits hold 0 to 255; a pair box holds two hex digits.
      EXPECT_EQ(p.decimal[i]->maxLength(), 3);
      EXPECT_EQ(p.pair[i]->maxLength(), 2);
    }
  }
  EXPECT_EQ(fo2all->bb2ForeHexCopy->toolTip(),
            QStringLiteral("Copy foreground value to clipboard"));
  EXPECT_EQ(fo2all->bu2BackNavgator->toolTip(),
            QStringLiteral("Convert to nearest undithered  Netscape Navigator colour"));
}

// ---- the four commits -----------------------------------------------------------------

struct EntryCase {
  const char* typed;
  const char* result;  // the hex text afterwards; nullptr: refused
};

// Types into a box of the foreground panel and checks the outcome: an accepted entry
// shows the new colour everywhere and publishes it; a refused one beeps, keeps the focus
// in the box and leaves the colour alone.
class CommitTest : public AllTest {
 protected:
  // The beep count is read before typing, so only the beep caused by this entry is counted.
  void Check(Edit* box, const EntryCase& c, const QString& before) {
    const int beepsBefore = dialogs.beeps;
    TypeInto(box, QString::fromUtf8(c.typed));
    SCOPED_TRACE(c.typed);
    if (c.result) {
      EXPECT_EQ(dialogs.beeps, beepsBefore);
      EXPECT_EQ(ForeHex, QString::fromLatin1(c.result));
      EXPECT_EQ(fo2all->ed2ForeHexValue->text(), QString::fromLatin1(c.result));
      // An accepted entry is also published to the shared text that other windows read.
      EXPECT_EQ(SharedForeHex, QString::fromLatin1(c.result));
      EXPECT_FALSE(box->hasFocus());
    } else {
      EXPECT_EQ(dialogs.beeps, beepsBefore + 1);
      // A refused entry keeps the focus in the box so the user can correct it.
      EXPECT_TRUE(box->hasFocus());
      EXPECT_EQ(ForeHex, before);
      EXPECT_EQ(SharedForeHex, before);
    }
  }
};

TEST_F(CommitTest, DecimalBox) {
  // Rules for the red decimal box: more than 255, a minus sign, letters, empty text, two signs and
  // a trailing space are refused. One leading plus, leading spaces and leading zeros are accepted.
  // Since the start colour is FFFFFF, red 7 gives "07FFFF".
  const EntryCase cases[] = {{"256", nullptr},  {"-1", nullptr},   {"12a", nullptr},
                             {"", nullptr},     {"+-1", nullptr},  {"1 ", nullptr},
                             {"7", "07FFFF"},   {"+7", "07FFFF"},  {" 7", "07FFFF"},
                             {"007", "07FFFF"}, {"255", "FFFFFF"}, {"0", "00FFFF"}};
  for (const EntryCase& c : cases) {
    // Taken on each pass, because an accepted case changes the stored colour for the next one.
    const QString before = ForeHex;
    Check(fo2all->ed2ForeRedDecimal, c, before);
    if (c.result) {
      const int v = SplitColourText(QString::fromLatin1(c.result)).red;
      EXPECT_EQ(ForeRed, v);
      EXPECT_EQ(fo2all->sc2ForeRed->value(), v);
      EXPECT_EQ(fo2all->ed2ForeRedHex->text(), ChannelPairText(v));
      EXPECT_EQ(fo2all->ed2ForeRedDecimal->text(), QString::number(v));
    } else {
      // Refused text stays visible in the box as typed.
      EXPECT_EQ(fo2all->ed2ForeRedDecimal->text(), QString::fromLatin1(c.typed));
    }
    ShowColourWindow();  // a repaint puts the stored values back into the boxes
  }
}

TEST_F(CommitTest, PairBox) {
  // Pair box rules: one digit is padded on the left ("A" gives "0A"), lower case is accepted and
  // shown raised. A leading space, a sign or a non-hex letter is refused, unlike the decimal box,
  // which accepts a leading space.
  const EntryCase cases[] = {{"", nullptr},   {"G", nullptr},  {" A", nullptr},  {"-1", nullptr},
                             {"A", "0AFFFF"}, {"a", "0AFFFF"}, {"7f", "7FFFFF"}, {"00", "00FFFF"}};
  for (const EntryCase& c : cases) {
    Check(fo2all->ed2ForeRedHex, c, ForeHex);
    if (c.result) {
      const int v = SplitColourText(QString::fromLatin1(c.result)).red;
      EXPECT_EQ(ForeRed, v);
      EXPECT_EQ(fo2all->sc2ForeRed->value(), v);
      EXPECT_EQ(fo2all->ed2ForeRedDecimal->text(), QString::number(v));
    }
    ShowColourWindow();
  }
}

TEST_F(CommitTest, HexValueBox) {
  // Hex value box rules: four digits or fewer are refused. Five are padded on the left ("FFFFF"
  // gives "0FFFFF"). One leading '#' is dropped, but a doubled '#' or one inside the digits is
  // refused. Seven digits leave the first six. Case is raised.
  const EntryCase cases[] = {{"FFFF", nullptr},    {"12345G", nullptr},   {"", nullptr},
                             {"12 456", nullptr},  {"FFFFF", "0FFFFF"},   {"abcdef", "ABCDEF"},
                             {"123456", "123456"}, {"#ff8800", "FF8800"}, {"#FFFFF", "0FFFFF"},
                             {"##ff88", nullptr},  {"ff#880", nullptr},   {"1234567", "123456"}};
  for (const EntryCase& c : cases) {
    Check(fo2all->ed2ForeHexValue, c, ForeHex);
    if (c.result) ExpectPanelShows(Fore(), QString::fromLatin1(c.result));
    ShowColourWindow();
  }
}

// The box is left focused and nothing commits; the upper case comes from the box as each key
// arrives.
TEST_F(AllTest, LowerCaseIsShownInUpperCaseWhileTyping) {
  Focus(fo2all->ed2BackHexValue);
  fo2all->ed2BackHexValue->clear();
  TypeText(fo2all->ed2BackHexValue, QStringLiteral("abc"));
  EXPECT_EQ(fo2all->ed2BackHexValue->text(), QStringLiteral("ABC"));
}

// Nothing typed can change the colour unless it is valid, however long or strange.
TEST_F(AllTest, StrangeTextIsRefusedEverywhere) {
  // Long junk, control characters, accented Latin, Cyrillic, Arabic-Indic digits and full-width
  // digits and letters. None may count as a digit.
  const QString texts[] = {QString(500, QLatin1Char('G')), QStringLiteral("\t\x01\x7F"),
                           QStringLiteral("ÄÖß"),          QStringLiteral("Бж"),
                           QStringLiteral("٣٣٣"),          QStringLiteral("１２"),
                           QStringLiteral("ｆｆ")};
  Edit* boxes[] = {fo2all->ed2ForeGreenDecimal, fo2all->ed2BackBlueHex, fo2all->ed2ForeHexValue};
  for (Edit* box : boxes) {
    for (const QString& t : texts) {
      TypeRawInto(box, t);
      // The length limit holds even for raw key events.
      EXPECT_LE(box->text().size(), box->maxLength());
      ShowColourWindow();
    }
  }
  // After every refused attempt, both colours are still the start colours.
  ExpectPanelShows(Fore(), QStringLiteral("FFFFFF"));
  ExpectPanelShows(Back(), QStringLiteral("000000"));
}

TEST_F(AllTest, ScrollBarMovesChannelAndRepaintsSwatches) {
  // No typing and no Tab: a value change on the scroll bar alone commits the channel, updates the
  // panel and publishes the text.
  fo2all->sc2ForeRed->setValue(128);
  ExpectPanelShows(Fore(), QStringLiteral("80FFFF"));
  EXPECT_EQ(SharedForeHex, QStringLiteral("80FFFF"));
  EXPECT_EQ(Sample(kForeBlockX, kForeBlockY), platform::RGBValue(128, 255, 255));
  fo2all->sc2BackBlue->setValue(10);
  ExpectPanelShows(Back(), QStringLiteral("00000A"));
  EXPECT_EQ(Sample(kBackAreaX, kBackAreaY), platform::RGBValue(0, 0, 10));
  EXPECT_EQ(SharedBackHex, QStringLiteral("00000A"));
}

TEST_F(AllTest, EnterMovesAlongTheRingsAndCommitsOnTheWay) {
  // This is the last decimal box, so Enter wraps to the first foreground decimal box. On the way
  // it commits 12 as blue, giving "00000C".
  Edit* box = fo2all->ed2BackBlueDecimal;
  Focus(box);
  box->clear();
  TypeText(box, QStringLiteral("12"));
  PressKey(box, Qt::Key_Return);
  EXPECT_TRUE(fo2all->ed2ForeRedDecimal->hasFocus());
  EXPECT_EQ(BackHex, QStringLiteral("00000C"));

  // Each pair is a box and the box Enter moves to. Decimal boxes move down their column, and from
  // the last foreground box to the first background box. Pair boxes do the same. The two hex value
  // boxes swap with each other.
  const std::pair<Edit*, Edit*> ring[] = {{fo2all->ed2ForeRedDecimal, fo2all->ed2ForeGreenDecimal},
                                          {fo2all->ed2ForeBlueDecimal, fo2all->ed2BackRedDecimal},
                                          {fo2all->ed2ForeBlueHex, fo2all->ed2BackRedHex},
                                          {fo2all->ed2BackBlueHex, fo2all->ed2ForeRedHex},
                                          {fo2all->ed2ForeHexValue, fo2all->ed2BackHexValue},
                                          {fo2all->ed2BackHexValue, fo2all->ed2ForeHexValue}};
  for (size_t i = 0; i < std::size(ring); ++i) {
    auto [from, to] = ring[i];
    Focus(from);
    PressKey(from, Qt::Key_Return);
    EXPECT_TRUE(to->hasFocus()) << "step " << i;
    // Enter must not insert a carriage return character into the box it leaves.
    EXPECT_FALSE(from->text().contains(QChar(13))) << "step " << i;
  }
  // Each box still holds its valid stored value, so no step beeps.
  EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(AllTest, EnterInAnInvalidBoxBeepsAndStays) {
  // "X" is not a hex digit, so Enter is refused like Tab.
  Edit* box = fo2all->ed2ForeGreenHex;
  Focus(box);
  box->clear();
  TypeText(box, QStringLiteral("X"));
  PressKey(box, Qt::Key_Return);
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(ForeHex, QStringLiteral("FFFFFF"));
}

// Two boxes holding refused text must not pull the focus to and fro: the focus goes back
// to the box that was left, with one beep, and the other box is not judged on the way.
TEST_F(AllTest, FocusReturnNeverFightsBetweenTwoInvalidBoxes) {
  Edit* first = fo2all->ed2ForeRedDecimal;
  Edit* second = fo2all->ed2BackGreenHex;
  // setText puts refused text into the second box without committing it.
  second->setText(QStringLiteral("ZZ"));
  Focus(first);
  first->clear();
  TypeText(first, QStringLiteral("999"));
  // Trying to move into the second box judges the first one; its 999 is out of range, so the focus
  // goes back.
  Focus(second);
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(dialogs.beeps, 1);
  // The second box is left untouched and not judged, so its text stays and the background colour
  // does not change.
  EXPECT_EQ(second->text(), QStringLiteral("ZZ"));
  EXPECT_EQ(BackHex, QStringLiteral("000000"));

  // Leaving by Enter to the next box behaves the same.
  PressKey(first, Qt::Key_Return);
  // A second beep and no move: the result is the same whichever way the box is left.
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(dialogs.beeps, 2);
}

TEST_F(AllTest, InvalidBoxLeftByHidingTheWindowShowsTheStoredValueNextTime) {
  Edit* box = fo2all->ed2ForeHexValue;
  Focus(box);
  box->clear();
  TypeText(box, QStringLiteral("12"));
  // Hiding the window through a navigation button does not commit "12".
  Click(fo2all->bu2Special);
  EXPECT_EQ(OnlyVisibleWindow(), fo1Start);
  EXPECT_EQ(ForeHex, QStringLiteral("FFFFFF"));
  ShowColourWindow();
  // The next show fills the box from the stored colour, not from the abandoned text.
  EXPECT_EQ(box->text(), QStringLiteral("FFFFFF"));
}

TEST_F(AllTest, RepaintReplacesUncommittedText) {
  Focus(fo2all->ed2ForeBlueDecimal);
  fo2all->ed2ForeBlueDecimal->setText(QStringLiteral("1"));
  fo2all->ed2BackHexValue->setText(QStringLiteral("ABC"));
  fo2all->Refresh();
  // Refresh overwrites even the focused box with the stored value.
  EXPECT_EQ(fo2all->ed2ForeBlueDecimal->text(), QStringLiteral("255"));
  EXPECT_EQ(fo2all->ed2BackHexValue->text(), QStringLiteral("000000"));
}

TEST_F(AllTest, CopyButtonsCopyTheHexValueBox) {
  Click(fo2all->bb2BackHexCopy);
  // The button copies the box text, which holds the stored value.
  EXPECT_EQ(clipboard.text, QStringLiteral("000000"));
  Click(fo2all->bb2ForeHexCopy);
  EXPECT_EQ(clipboard.text, QStringLiteral("FFFFFF"));
}

// A code pasted the way web pages write it keeps all six digits: the "#" goes first.
TEST_F(AllTest, APastedCodeWithItsHashArrivesWhole) {
  Edit* box = fo2all->ed2BackHexValue;
  QGuiApplication::clipboard()->setText(QStringLiteral("#ff8800"));
  Focus(box);
  box->selectAll();
  QTest::keySequence(box, QKeySequence::Paste);
  // The '#' is dropped and the digits raised while pasting, so all six digits fit in the box.
  EXPECT_EQ(box->text(), QStringLiteral("FF8800"));
  QTest::keyClick(box, Qt::Key_Tab);
  Pump();
  ExpectPanelShows(Back(), QStringLiteral("FF8800"));
}

// A copy button takes a valid entry (pressing it leaves the box, which commits it) and never
// a refused one: the clipboard keeps what it held.
TEST_F(AllTest, ACopyButtonNeverCopiesARefusedEntry) {
  Edit* box = fo2all->ed2ForeHexValue;
  // A known clipboard text shows whether a copy took place.
  clipboard.SetText(QStringLiteral("kept"));
  for (const char* typed : {"FFFF", "12345G", "", "##ff88"}) {
    Focus(box);
    box->selectAll();
    TypeText(box, QString::fromLatin1(typed));
    // Typing nothing leaves the selection in place, so Delete is what empties the box.
    if (!*typed) QTest::keyClick(box, Qt::Key_Delete);
    const int beeps = dialogs.beeps;
    // Clicking the button leaves the box, which judges the entry first.
    Click(fo2all->bb2ForeHexCopy);
    EXPECT_EQ(dialogs.beeps, beeps + 1) << typed;
    EXPECT_EQ(clipboard.text, QStringLiteral("kept")) << typed;
    // Restores the box from the stored colour before the next entry is tried.
    ShowColourWindow();
  }
  Focus(box);
  box->selectAll();
  TypeText(box, QStringLiteral("#abcdef"));
  Click(fo2all->bb2ForeHexCopy);
  // "#abcdef" is accepted on leaving, so the copy takes the committed upper-case text.
  EXPECT_EQ(clipboard.text, QStringLiteral("ABCDEF"));
}

// Tab reaches every control that takes a click, in reading order, row by row, and Shift+Tab
// goes back the same way; the hidden "Return" is left out.
TEST_F(AllTest, TabGoesThroughEveryControlInReadingOrder) {
  // The list runs in reading order, and the ring wraps from Quit back to the first scroll bar.
  Tfo2all* w = fo2all;
  // clang-format off
  const std::vector<QWidget*> expected = {
      w->sc2ForeRed,   w->ed2ForeRedDecimal,   w->ed2ForeRedHex,   w->bu2ForeNavigator,
      w->sc2ForeGreen, w->ed2ForeGreenDecimal, w->ed2ForeGreenHex, w->bu2ForeHue,
      w->sc2ForeBlue,  w->ed2ForeBlueDecimal,  w->ed2ForeBlueHex,
      w->ed2ForeHexValue, w->bb2ForeHexCopy,
      w->sc2BackRed,   w->ed2BackRedDecimal,   w->ed2BackRedHex,   w->bu2BackNavgator,
      w->sc2BackGreen, w->ed2BackGreenDecimal, w->ed2BackGreenHex, w->bu2BackHue,
      w->sc2BackBlue,  w->ed2BackBlueDecimal,  w->ed2BackBlueHex,
      w->ed2BackHexValue, w->bb2BackHexCopy,
      w->bu2ToNames, w->bu2Navigator, w->bu2Picker, w->bu2Special, w->bu2Quit,
  };
  // clang-format on
  Focus(w->bu2Quit);
  // Starting on Quit, the first Tab wraps to sc2ForeRed, and after one Tab per control the focus
  // is back on Quit.
  std::vector<QWidget*> forward;
  for (size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    forward.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(forward, expected);
  std::vector<QWidget*> backward;
  for (size_t i = 0; i < expected.size(); ++i) {
    // Each focus is recorded at the front before Shift+Tab moves back. Starting from Quit, the
    // reversed walk therefore rebuilds the list in forward order.
    backward.insert(backward.begin(), QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  }
  EXPECT_EQ(backward, expected);
  ExpectPanelShows(Fore(), QStringLiteral("FFFFFF"));  // passing through commits nothing new
  EXPECT_EQ(dialogs.beeps, 0);
}

// ---- shared state ---------------------------------------------------------------------

TEST_F(AllTest, HandedOverColoursAppearAtTheNextShowAndClearTheFlags) {
  // Leaving first makes the next show run the full show path, where the hand-over flags are read.
  Click(fo2all->bu2Special);
  SharedForeHex = QStringLiteral("12AB56");
  SharedBackHex = QStringLiteral("C0FFEE");
  ForeChanged = BackChanged = true;
  ShowColourWindow();
  // Taking a hand-over lowers its flag, so the same text is not taken twice.
  EXPECT_FALSE(ForeChanged);
  EXPECT_FALSE(BackChanged);
  ExpectPanelShows(Fore(), QStringLiteral("12AB56"));
  ExpectPanelShows(Back(), QStringLiteral("C0FFEE"));
  EXPECT_EQ(Sample(kForeBlockX, kForeBlockY), ColourTextToValue(QStringLiteral("12AB56")));
  EXPECT_EQ(Sample(kBackAreaX, kBackAreaY), ColourTextToValue(QStringLiteral("C0FFEE")));

  // Without a new hand-over the window keeps its colours, whatever the shared texts hold.
  Click(fo2all->bu2Special);
  SharedForeHex = QStringLiteral("000000");
  ShowColourWindow();
  ExpectPanelShows(Fore(), QStringLiteral("12AB56"));
  // A show without a flag publishes the window's own colour again, overwriting the shared text.
  EXPECT_EQ(SharedForeHex, QStringLiteral("12AB56"));
}

TEST_F(AllTest, OnlyTheRaisedFlagIsTaken) {
  Click(fo2all->bu2Special);
  SharedForeHex = QStringLiteral("111111");
  SharedBackHex = QStringLiteral("222222");
  // Only the background flag is raised, so the foreground text "111111" is ignored.
  BackChanged = true;
  ShowColourWindow();
  ExpectPanelShows(Fore(), QStringLiteral("FFFFFF"));
  ExpectPanelShows(Back(), QStringLiteral("222222"));
}

// ---- palette --------------------------------------------------------------------------

TEST_F(AllTest, PaletteCellsAndLabelsArePainted) {
  // Points inside cells, on a cell outline and in the gaps between cells, which show the window
  // background.
  const struct {
    int x, y;
    TColor colour;
  } pixels[] = {{370, 17, platform::kBlack},
                {570, 212, platform::kWhite},
                {370, 225, platform::RGBValue(0, 0, 255)},
                {570, 420, platform::RGBValue(255, 255, 0)},
                {450, 56, platform::RGBValue(51, 102, 51)},
                {360, 12, platform::kBlack},
                {379, 21, platform::kBlack},  // outline
                {385, 17, TColor(15781032)},
                {370, 23, TColor(15781032)}};  // gaps
  for (const auto& p : pixels) EXPECT_EQ(Sample(p.x, p.y), p.colour) << p.x << "," << p.y;

  // Each kind of label is written in its colour somewhere in its place.
  auto anyPixel = [](int left, int top, int right, int bottom, TColor colour) {
    // Scans the rectangle for any pixel of the colour, because glyph shapes make exact points
    // fragile. The top edge is clamped at zero.
    for (int x = left; x < right; ++x)
      for (int y = std::max(top, 0); y < bottom; ++y)
        if (Sample(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(anyPixel(483, 0, 500, 12, TColor(32768)));        // heading 99
  EXPECT_TRUE(anyPixel(336, 75, 358, 88, TColor(255)));         // red value of row 5
  EXPECT_TRUE(anyPixel(593, 283, 616, 296, TColor(16711680)));  // blue value of row 21
}

// Each row depends on the rows before it: the expected texts carry forward what earlier clicks
// picked.
TEST_F(AllTest, LeftClickPicksForegroundAnyOtherButtonTheBackground) {
  const struct {
    Qt::MouseButton button;
    int x, y;
    const char* fore;
    const char* back;
  } cases[] = {
      {Qt::LeftButton, 360, 12, "000000", "000000"},
      {Qt::LeftButton, 560, 207, "FFFFFF", "000000"},
      {Qt::RightButton, 400, 51, "FFFFFF", "333333"},
      {Qt::LeftButton, 565, 415, "FFFF00", "333333"},
      {Qt::MiddleButton, 360, 220, "FFFF00", "0000FF"},
      {Qt::LeftButton, 381, 12, "FFFF00", "0000FF"},  // a gap picks nothing
      {Qt::RightButton, 600, 100, "FFFF00", "0000FF"},
  };
  for (const auto& c : cases) {
    // A left click sets the foreground; the right and middle buttons set the background.
    QTest::mouseClick(fo2all, c.button, {}, QPoint(c.x, c.y));
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    ExpectPanelShows(Fore(), QString::fromLatin1(c.fore));
    ExpectPanelShows(Back(), QString::fromLatin1(c.back));
    EXPECT_EQ(SharedForeHex, QString::fromLatin1(c.fore));
    EXPECT_EQ(SharedBackHex, QString::fromLatin1(c.back));
  }
  EXPECT_EQ(Sample(kForeBlockX, kForeBlockY), platform::RGBValue(255, 255, 0));
  EXPECT_EQ(Sample(kBackAreaX, kBackAreaY), platform::RGBValue(0, 0, 255));
  // Picking changes only the panels and swatches, never the palette cells.
  EXPECT_EQ(Sample(370, 17), platform::kBlack);  // the palette stays as it was
}

TEST_F(AllTest, PickOverwritesUncommittedText) {
  // Text set without commit in the background hex box.
  fo2all->ed2BackHexValue->setText(QStringLiteral("12"));
  // A right click on a cell replaces the box text with the picked colour, without a beep.
  ClickAt(fo2all, 440, 12, Qt::RightButton);
  ExpectPanelShows(Back(), QStringLiteral("006600"));
}

// ---- browser colour and dialog --------------------------------------------------------

TEST_F(AllTest, BrowserButtonsSnapTheStoredColour) {
  // Each channel snaps to the nearest of 00, 33, 66, 99, CC and FF. For example, C8 (200) goes to
  // CC (204) and 19 (25) goes to 00 rather than 33 (51).
  TypeInto(fo2all->ed2ForeHexValue, QStringLiteral("19C8E6"));
  TypeInto(fo2all->ed2BackHexValue, QStringLiteral("4D1A80"));
  Click(fo2all->bu2ForeNavigator);
  // Only the clicked panel changes; the background keeps its typed value until its own button is
  // pressed.
  ExpectPanelShows(Fore(), QStringLiteral("00CCFF"));
  ExpectPanelShows(Back(), QStringLiteral("4D1A80"));
  Click(fo2all->bu2BackNavgator);
  ExpectPanelShows(Back(), QStringLiteral("663399"));
  EXPECT_EQ(SharedBackHex, QStringLiteral("663399"));
  EXPECT_EQ(Sample(kForeBlockX, kForeBlockY), ColourTextToValue(QStringLiteral("00CCFF")));
}

// "HSL" offers what its hint says: hue, saturation and luminosity.
TEST_F(AllTest, HslButtonOpensTheHslDialogOnThePanelColour) {
  TypeInto(fo2all->ed2BackHexValue, QStringLiteral("102030"));
  // The fake dialog will answer the next request with this colour.
  dialogs.QueueColour(ColourTextToValue(QStringLiteral("A1B2C3")));
  Click(fo2all->bu2BackHue);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].kind, platform::FakeDialogs::Asked::Hsl);
  // The dialog opens on the panel's stored colour.
  EXPECT_EQ(dialogs.asked[0].initialColour, ColourTextToValue(QStringLiteral("102030")));
  ExpectPanelShows(Back(), QStringLiteral("A1B2C3"));
  EXPECT_EQ(SharedBackHex, QStringLiteral("A1B2C3"));
  EXPECT_EQ(Sample(kBackAreaX, kBackAreaY), ColourTextToValue(QStringLiteral("A1B2C3")));
  ExpectPanelShows(Fore(), QStringLiteral("FFFFFF"));

  // A cancelled dialog leaves the colour unchanged.
  dialogs.QueueCancel();
  Click(fo2all->bu2ForeHue);
  // The foreground dialog starts from the foreground colour, still white.
  EXPECT_EQ(dialogs.asked.back().initialColour, platform::kWhite);
  ExpectPanelShows(Fore(), QStringLiteral("FFFFFF"));
  ExpectPanelShows(Back(), QStringLiteral("A1B2C3"));
}

// ---- navigation and the colour request ------------------------------------------------

TEST_F(AllTest, NavigationButtonsShowTheirWindowAndHideThisOne) {
  // Each button leads to one window and hides the colour window.
  const std::pair<QAbstractButton*, QWidget*> cases[] = {{fo2all->bu2ToNames, fo3Names},
                                                         {fo2all->bu2Navigator, fo5Netscape},
                                                         {fo2all->bu2Picker, fo6Picker},
                                                         {fo2all->bu2Special, fo1Start}};
  for (auto [button, target] : cases) {
    ShowColourWindow();
    Click(button);
    EXPECT_EQ(OnlyVisibleWindow(), target);
  }
}

TEST_F(AllTest, QuitEndsTheProgramByClickOrTypedCharacter) {
  Click(fo2all->bu2Quit);
  // A click on Quit ends the program.
  EXPECT_EQ(application.terminations, 1);
  Focus(fo2all->bu2Quit);
  // Typing 'q' on the focused Quit button ends the program as well.
  QTest::keyClick(fo2all->bu2Quit, Qt::Key_Q);
  EXPECT_EQ(application.terminations, 2);
}

TEST_F(AllTest, RequestBlinksReturnUntilItIsAnswered) {
  const struct {
    int target;
    QWidget* window;
  } cases[] = {{99, fo1Start}, {0, fo8Icons}, {1, foEButtons}, {7, fo1Start}};
  for (const auto& c : cases) {
    ReturnTarget = c.target;
    ColourRequest = true;
    ShowColourWindow();
    ASSERT_TRUE(fo2all->bu2Icons->isVisible());
    EXPECT_TRUE(fo2all->ti2timer->isActive());
    EXPECT_EQ(fo2all->bu2Icons->text(), QStringLiteral("Return"));
    // Each tick swaps the caption between "Return" and empty.
    fo2all->ti2timerTimer();
    EXPECT_EQ(fo2all->bu2Icons->text(), QString());
    fo2all->ti2timerTimer();
    EXPECT_EQ(fo2all->bu2Icons->text(), QStringLiteral("Return"));
    // The third tick leaves the caption empty, and the button still works when clicked.
    fo2all->ti2timerTimer();
    Click(fo2all->bu2Icons);
    EXPECT_EQ(OnlyVisibleWindow(), c.window) << c.target;
    // Answering the request clears it and stops the blinking.
    EXPECT_FALSE(ColourRequest);
    EXPECT_FALSE(fo2all->ti2timer->isActive());
  }
}

TEST_F(AllTest, MenuEndsTheRequestAndAPlainVisitHidesReturn) {
  Click(fo2all->bu2Special);
  ColourRequest = true;
  ShowColourWindow();
  EXPECT_TRUE(fo2all->bu2Icons->isVisible());
  // The menu button also ends a pending request.
  Click(fo2all->bu2Special);
  EXPECT_FALSE(ColourRequest);
  EXPECT_FALSE(fo2all->ti2timer->isActive());
  ShowColourWindow();
  // A visit without a request hides Return.
  EXPECT_FALSE(fo2all->bu2Icons->isVisible());
  // Without a request, a tick leaves the caption as it is.
  fo2all->ti2timerTimer();  // a stray tick with no request changes nothing
  EXPECT_EQ(fo2all->bu2Icons->text(), QStringLiteral("Return"));
}

TEST_F(AllTest, TimerTicksBlinkTheCaption) {
  Click(fo2all->bu2Special);
  ColourRequest = true;
  ShowColourWindow();
  QSignalSpy ticks(fo2all->ti2timer, &QTimer::timeout);
  // The real timer fires every 1000 ms, so waiting 2500 ms allows at least its first tick. That
  // tick empties the caption.
  ASSERT_TRUE(ticks.wait(2500));
  EXPECT_EQ(fo2all->bu2Icons->text(), QString());
}

}  // namespace
