// The hue, saturation and luminosity dialog as the user works it.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "colour/colour_text.h"
#include "platform/hsl_dialog.h"
#include "platform/qt_services.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

class HslDialogTest : public ServicesTest {};

// Colours are written in the text form the program reads and converted with its own reader, so
// expected values need no hand-built TColor.
TColor Code(const char* text) { return ColourTextToValue(QString::fromLatin1(text)); }

// The whole text is selected first so the typed digits replace the old value instead of joining
// it.
void Type(QSpinBox* box, int value) {
  box->selectAll();
  QTest::keyClicks(box, QString::number(value));
}

TEST_F(HslDialogTest, OpensOnTheColoursOwnValuesAndGivesItBackUntouched) {
  // 102030 is hsl(210, 50%, 12.5%): the box shows 13, yet OK gives the colour unchanged.
  HslDialog dialog(nullptr, Code("102030"));
  EXPECT_EQ(dialog.hue->value(), 210);
  EXPECT_EQ(dialog.saturation->value(), 50);
  EXPECT_EQ(dialog.luminosity->value(), 13);
  // From the rounded 13% the colour would come out near 0x103032, not 102030, so this check fails
  // if Colour() were rebuilt from the rounded boxes.
  EXPECT_EQ(dialog.Colour(), Code("102030"));
}

TEST_F(HslDialogTest, TypedValuesGiveTheCssColourAndItsText) {
  HslDialog dialog(nullptr, Code("FFFFFF"));
  Type(dialog.hue, 120);
  Type(dialog.saturation, 100);
  Type(dialog.luminosity, 25);
  // hsl(120, 100%, 25%): chroma is (1 - |2 × 0.25 - 1|) × 1 = 0.5, so green is 0.25 + 0.25 = 0.5
  // of 255, about 0x80, while red and blue stay 0.
  EXPECT_EQ(dialog.Colour(), Code("008000"));
  EXPECT_TRUE(dialog.cssText->text().contains(QStringLiteral("hsl(120, 100%, 25%)")));
  EXPECT_TRUE(dialog.cssText->text().contains(QStringLiteral("#008000")));
}

// Through the program's dialog service: OK gives the colour, Cancel nothing.
TEST_F(HslDialogTest, OkGivesTheColourAndCancelNothing) {
  // HslColour runs the dialog modally, so the user's steps are queued on a zero timer that fires
  // inside the modal loop and finds the dialog as the active modal widget.
  for (bool ok : {true, false}) {
    QTimer::singleShot(0, [ok] {
      auto* dialog = qobject_cast<HslDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      Type(dialog->luminosity, 75);
      dialog->buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    // FF0000 is hsl(0, 100%, 50%); at 75% luminosity the chroma is 0.5, so red is 1.0 (FF) and
    // green and blue 0.5 (80).
    const std::optional<TColor> chosen = QtDialogs().HslColour(nullptr, Code("FF0000"));
    if (ok)
      EXPECT_EQ(chosen, Code("FF8080"));
    else
      EXPECT_FALSE(chosen);
  }
}

}  // namespace
