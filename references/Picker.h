#pragma once
// The "Screen colour picker": a drag that starts in the window reads the screen under the
// cursor, wherever it goes, and shows the 11 x 11 pixels around it at actual size and
// magnified five times; the pixel under the cursor becomes the foreground (left button)
// or background (any other button) colour, written straight into the shared colour state.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/form.h"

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

 private:
  void CreateImages();
  void ReleaseImages();
  void DrawFramed(const QRect& rect, platform::TColor fill);

  QRect foreSwatch_;
  QRect backSwatch_;
};

extern Tfo6Picker* fo6Picker;

// Paints the rainbow strip (SpectrumColumns) on a canvas with its top-left corner at (x, y),
// each column as a line 1 pixel wide and `height` pixels high. The canvas's pen position
// and colour are kept.
void PaintSpectrumStrip(platform::Canvas& canvas, int x, int y, int width, int height, bool wrap);
