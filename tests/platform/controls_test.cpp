// Edit boxes: exit and key events, upper case and length, copying.
#include <QTest>

#include "platform/controls.h"
#include "platform/form.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

// Two edit boxes, one above the other, on a form that is shown before each test so that focus
// changes reach them.
class EditTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form = new Form(QStringLiteral("Edits"), 300, 200);
    first = MakeEdit(form, 10, 10, 80);
    second = MakeEdit(form, 10, 40, 80);
    form->show();
    Pump();
  }
  void TearDown() override {
    delete form;
    WindowTest::TearDown();
  }
  Form* form = nullptr;
  Edit* first = nullptr;
  Edit* second = nullptr;
};

TEST_F(EditTest, LeavingTheBoxForAnotherControlRunsItsExit) {
  int exits = 0;
  first->OnExit = [&] { ++exits; };
  Focus(first);
  Focus(second);
  EXPECT_EQ(exits, 1);
  // The whole window losing the focus is not leaving the box.
  Focus(first);
  // A focus-out with the active-window reason is sent straight to the box, as when the window
  // loses focus; the exit count must stay at 1.
  QFocusEvent deactivate(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(first, &deactivate);
  EXPECT_EQ(exits, 1);
}

TEST_F(EditTest, KeyPressCanSwallowEnterAndPassesOtherCharacters) {
  QString seen;
  // Returning true only for character 13 swallows Enter, so it is seen as "<CR>" but never reaches
  // the text.
  first->OnKeyPress = [&](QChar c) {
    seen += c == QChar(13) ? QStringLiteral("<CR>") : QString(c);
    return c == QChar(13);
  };
  Focus(first);
  QTest::keyClicks(first, "ab");
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(seen, "ab<CR>");
  EXPECT_EQ(first->text(), "ab");
}

TEST_F(EditTest, UpperCaseAndMaximumLength) {
  first->SetUpperCase(true);
  first->setMaxLength(6);
  Focus(first);
  // Letters become upper case, and only the first six characters are kept: "ABC12D".
  QTest::keyClicks(first, "abc12defgh");
  EXPECT_EQ(first->text(), "ABC12D");
}

TEST_F(EditTest, CopyAllPutsExactlyTheTextOnTheClipboard) {
  // The leading and trailing spaces must reach the clipboard, and CopyAll also leaves the whole
  // text selected.
  first->setText(" 0A FF ");
  first->CopyAll();
  EXPECT_EQ(clipboard.text, " 0A FF ");
  EXPECT_EQ(first->selectedText(), " 0A FF ");
}

}  // namespace
