#pragma once
// The "Screen colour picker": a drag that starts in the window reads the screen under the
// cursor, wherever it goes, and shows the 11 x 11 pixels around it at actual size and
// magnified five times; the pixel under the cursor becomes the foreground (left button)
// or background (any other button) colour, written straight into the shared colour state.
//
// Where the screen can only be read as a picture of the whole desktop (Wayland), the press
// takes one such picture and holds it still over the screens; the views, the swatch and the
// edit box follow the pointer over it as they would over the live screen, a press and
// release on it pick with its button, and Escape puts both colours back. Where even that
// fails, the desktop's own colour picker gives one colour; where nothing can read the
// screen the user is told so, and no colour changes.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/frozen_screen.h"

class Tfo6Picker : public platform::Form {
  Q_OBJECT
 public:
  Tfo6Picker();
  ~Tfo6Picker() override;

  QLabel* la6Fore;
  QLabel* la6Back;
  platform::Edit* ed6Hexval;
  platform::Edit* ed6back;
  QToolButton* bb6ForeCopy;
  QToolButton* bb6BackCopy;
  QLabel* la6Info;
  QPushButton* bu624bit;
  QPushButton* bu6Menu;
  QPushButton* bu6quit;

  // The window's state.
  QString PickerForeHex;        // the last foreground pick
  QString PickerBackHex;        // the last background pick
  bool PickForeground = false;  // the current drag picks the foreground
  bool Picking = false;         // a button was pressed on the window and not yet released
  int ScreenWidthAtStart = 0;   // the screen's size in pixels when the window was made
  int ScreenHeightAtStart = 0;
  QImage SampleImage;  // 11 x 11 screen pixels around the cursor; null when released
  QImage ZoomImage;    // the sample magnified five times with the cross-hair

  void FormCreate();
  void FormPaint() override;
  void FormMouseDown(platform::MouseButton button, int x, int y) override;
  void FormMouseMove(int x, int y) override;
  void FormMouseUp(platform::MouseButton button, int x, int y) override;
  void FormClose() override;
  void bb6ForeCopyClick();
  void bb6BackCopyClick();
  void bu624bitClick();
  void bu6MenuClick();
  void bu6quitClick();

  // Where the views and swatches are drawn, in client pixels.
  static constexpr QRect kZoomFrame{8, 10, 57, 57};    // (8, 10, 65, 67)
  static constexpr QRect kActualFrame{8, 75, 13, 13};  // (8, 75, 21, 88)
  static constexpr QPoint kZoomAt{9, 11};
  static constexpr QPoint kSampleAt{9, 76};
  static constexpr int kStripTop = 125;
  static constexpr int kStripHeight = 20;
  QRect ForeSwatch() const { return foreSwatch_; }
  QRect BackSwatch() const { return backSwatch_; }
  // The still picture of the desktop while a pick goes on over it; null otherwise.
  platform::FrozenScreen* Frozen() const { return frozen_; }

 private:
  void CreateImages();
  void ReleaseImages();
  void DrawFramed(const QRect& rect, platform::TColor fill);
  // Shows a sample of 11 x 11 screen pixels and picks its centre for the side being picked.
  void ShowSample(const QImage& sample);
  // Sets the side being picked to a colour: its swatch, its edit box, the shared state.
  void TakeColour(platform::TColor colour);
  // Where the screen cannot be read live: a still picture of it, else the desktop's own
  // picker, else a word to the user.
  void PickWithoutLiveScreen();
  void SampleFrozen(QPoint at);
  void EndFrozenPick();

  platform::FrozenScreen* frozen_ = nullptr;
  QString foreBeforePick_, backBeforePick_;

  QRect foreSwatch_;
  QRect backSwatch_;
};

extern Tfo6Picker* fo6Picker;

// Paints the rainbow strip (SpectrumColumns) on a canvas with its top-left corner at (x, y),
// each column as a line 1 pixel wide and `height` pixels high. The canvas's pen position
// and colour are kept.
void PaintSpectrumStrip(platform::Canvas& canvas, int x, int y, int width, int height, bool wrap);
