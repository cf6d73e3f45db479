#pragma once
// The dialog behind the "HSL" buttons: the user alters a colour by its hue, saturation and
// luminosity as CSS hsl() has them (hue 0 to 360 degrees, saturation and luminosity 0 to
// 100 %), sees the colour beside the one it started from, and the CSS text that gives it.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>

#include "platform/colour_value.h"

namespace platform {

class HslDialog : public QDialog {
  Q_OBJECT
 public:
  HslDialog(QWidget* owner, TColor initial);

  // The colour the values give; the colour the dialog was opened on until one is changed,
  // so that OK without a change never moves it by the rounding of the values shown.
  TColor Colour() const { return colour_; }

  QSpinBox* hue;
  QSpinBox* saturation;
  QSpinBox* luminosity;
  QLabel* cssText;  // "hsl(30, 100%, 50%)" and the colour's code
  QDialogButtonBox* buttons;

 private:
  void ValuesChanged();
  void ShowColour();

  TColor colour_;
  QLabel* before_;
  QLabel* after_;
};

}  // namespace platform
