/*
 * Lays out three spin boxes with buddy labels, a before and an after swatch, a selectable label
 * for the text, and an OK/Cancel box. The constructor fills the boxes from the initial colour's
 * HSL while leaving colour_ as it was given. Any later change to a box recomputes colour_ from all
 * three values and repaints the after swatch and the text.
 */
#include "platform/hsl_dialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <cmath>

#include "colour/colour_text.h"
#include "colour/hsl.h"

namespace platform {

namespace {

QSpinBox* ValueBox(QWidget* parent, int maximum, const QString& suffix) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, maximum);
  box->setSuffix(suffix);
  // Holding a step key makes the steps grow faster.
  box->setAccelerated(true);
  return box;
}

QLabel* Swatch(QWidget* parent, const QString& hint) {
  auto* swatch = new QLabel(parent);
  swatch->setFixedSize(60, 36);
  swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
  // Without this, the palette's Window colour set by Paint would not fill the label.
  swatch->setAutoFillBackground(true);
  swatch->setToolTip(hint);
  return swatch;
}

void Paint(QLabel* swatch, TColor c) {
  QPalette pal = swatch->palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  swatch->setPalette(pal);
}

}  // namespace

HslDialog::HslDialog(QWidget* owner, TColor initial) : QDialog(owner), colour_(initial) {
  setWindowTitle(QStringLiteral("Hue, saturation and luminosity"));
  hue = ValueBox(this, 360, QStringLiteral("\u00b0"));
  // Wrapping makes a step up from 360 go to 0, and a step down from 0 go to 360.
  hue->setWrapping(true);
  saturation = ValueBox(this, 100, QStringLiteral(" %"));
  luminosity = ValueBox(this, 100, QStringLiteral(" %"));
  before_ = Swatch(this, QStringLiteral("The colour before"));
  after_ = Swatch(this, QStringLiteral("The colour now"));
  cssText = new QLabel(this);
  cssText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("&Hue"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("&Saturation"), this), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("&Luminosity"), this), 2, 0);
  QSpinBox* const boxes[] = {hue, saturation, luminosity};
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(boxes[row], row, 1);
    // The buddy makes the label's & key move the focus to its box; itemAtPosition fetches the
    // label added just above in column 0.
    qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->setBuddy(boxes[row]);
  }
  auto* swatches = new QHBoxLayout;
  swatches->addWidget(before_);
  swatches->addWidget(after_);
  // The swatches span rows 0 and 1 of column 2, the text sits below them, and the buttons span all
  // three columns of row 3.
  grid->addLayout(swatches, 0, 2, 2, 1);
  grid->addWidget(cssText, 2, 2);
  grid->addWidget(buttons, 3, 0, 1, 3);

  // The values shown are the colour's own, rounded to whole numbers.
  const Hsl hsl = HslOf(initial);
  // Rounding can reach 360, as with 359.6, which is shown as 0, the same hue.
  hue->setValue(int(std::lround(hsl.hue)) % 360);
  saturation->setValue(int(std::lround(hsl.saturation)));
  luminosity->setValue(int(std::lround(hsl.lightness)));
  Paint(before_, initial);
  ShowColour();

  // Connected only after the boxes are filled, so those setValue calls neither fire ValuesChanged
  // nor replace colour_.
  for (QSpinBox* box : {hue, saturation, luminosity})
    connect(box, &QSpinBox::valueChanged, this, &HslDialog::ValuesChanged);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void HslDialog::ValuesChanged() {
  colour_ =
      ColourOfHsl({double(hue->value()), double(saturation->value()), double(luminosity->value())});
  ShowColour();
}

void HslDialog::ShowColour() {
  Paint(after_, colour_);
  // The text is made from the boxes' values, so it shows the rounded numbers, followed by the
  // colour's code after the "#".
  cssText->setText(QStringLiteral("%1\n#%2").arg(
      HslText(hue->value(), saturation->value(), luminosity->value()), ValueToColourText(colour_)));
}

}  // namespace platform
