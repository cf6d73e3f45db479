// A handler that reads or writes files runs guarded: whatever it throws becomes the error
// box, and the window goes on working.
#include <QPushButton>
#include <new>
#include <stdexcept>

#include "platform/controls.h"
#include "platform/dialog_components.h"
#include "platform/form.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

class FileWindow : public Form {
 public:
  FileWindow() : Form(QStringLiteral("Files"), 300, 200) {
    load = MakeButton(this, QStringLiteral("Load"), 10, 10);
    count = MakeButton(this, QStringLiteral("Count"), 10, 40);
    ConnectGuarded(load, &QPushButton::clicked, this, &FileWindow::LoadClick);
    connect(count, &QPushButton::clicked, this, [this] { ++counted; });
  }
  void LoadClick() {
    ++loads;
    if (fault == 1) throw std::runtime_error("Cannot read \"picture.bmp\": the file is damaged.");
    if (fault == 2) throw std::bad_alloc();
    if (fault == 3) throw 42;
  }
  QPushButton* load;
  QPushButton* count;
  int fault = 0, loads = 0, counted = 0;
};

class GuardTest : public WindowTest {};

// Each fault is tried in turn on the same window: an exception's own text reaches the box,
// bad_alloc gets a fixed memory message, and anything that is no std::exception gets a general
// one.
TEST_F(GuardTest, AnExceptionInAHandlerBecomesTheErrorBoxAndTheWindowStaysUsable) {
  const struct {
    int fault;
    const char* text;
  } cases[] = {
      {1, "Cannot read \"picture.bmp\": the file is damaged."},
      {2, "Not enough memory for this picture."},
      {3, "An unexpected error occurred."},
  };
  // Load is connected through ConnectGuarded, so its throws become the error box; Count is
  // connected plainly and only shows the window still answers after a fault.
  FileWindow w;
  w.show();
  Pump();
  for (const auto& c : cases) {
    dialogs.asked.clear();
    w.fault = c.fault;
    // LoadClick raises loads before it throws, so each faulted click is still counted.
    Click(w.load);
    // One click must raise exactly one box; ASSERT ends the loop before the indexing below can
    // read an empty list.
    ASSERT_EQ(dialogs.asked.size(), 1u) << c.fault;
    EXPECT_EQ(dialogs.asked[0].kind, FakeDialogs::Asked::Message);
    EXPECT_EQ(dialogs.asked[0].title, "Tessary");
    EXPECT_EQ(dialogs.asked[0].text, c.text);
  }
  // Still there and still answering: another control, then the same one without a fault.
  EXPECT_TRUE(w.isVisible());
  Click(w.count);
  EXPECT_EQ(w.counted, 1);
  dialogs.asked.clear();
  w.fault = 0;
  Click(w.load);
  // Three faulted clicks and this clean one make four; a clean click raises no box.
  EXPECT_EQ(w.loads, 4);
  EXPECT_TRUE(dialogs.asked.empty());
  // No fault ended the program: the termination count is still zero.
  EXPECT_EQ(application.terminations, 0);
}

}  // namespace
