// The real dialogs, as the user first sees them.
#include <QApplication>
#include <QFontDialog>
#include <QTimer>

#include "platform/qt_services.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

class QtDialogsTest : public ServicesTest {};

// Quick font opens on the window font's normal style, not on the first style of the family
// that the dialog happens to list.
TEST_F(QtDialogsTest, TheFontDialogOpensOnTheNormalStyleOfTheWindowFont) {
  Font initial;
  initial.name = QStringLiteral("MS Sans Serif");
  initial.size = 8;
  QFont shown;
  QString style;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->currentFont();
    style = shown.styleName();
    dialog->reject();
  });
  EXPECT_FALSE(QtDialogs().FontChoice(nullptr, initial));
  EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(shown.style(), QFont::StyleNormal);
  EXPECT_EQ(shown.weight(), QFont::Normal);
  EXPECT_EQ(shown.pointSize(), 8);
}

}  // namespace
