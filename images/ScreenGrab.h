#pragma once
// The "Copy Screen" window: an area of the screen, marked by dragging from its two squares
// to the corners, or the whole screen, goes to the clipboard or into an image file.
// Coordinates are physical pixels of the virtual desktop. Where the screen can only be read
// as a picture of the whole desktop (Wayland), a press in a square holds such a picture
// still over the screens, and the corner is marked on it with a press and release.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "images/screen_copy.h"
#include "platform/dialog_components.h"
#include "platform/form.h"
#include "platform/frozen_screen.h"

class Tfo9ScreenCopy : public platform::Form {
  Q_OBJECT
 public:
  Tfo9ScreenCopy();
  ~Tfo9ScreenCopy() override;

  QLabel* la9Left;
  QLabel* la9Right;
  QPushButton* bu9WholeScreen;
  QToolButton* bb9ClipboardCopy;
  QToolButton* bb9CopyToFile;
  QPushButton* bu9MainMenu;
  QPushButton* bu9Quit;
  platform::SaveDialog sd9CopyBitmap{this};

  int CornerX1 = 0, CornerY1 = 0, CornerX2 = 0, CornerY2 = 0;
  bool TopSet = false, BottomSet = false;
  bool Dragging = false, DraggingTop = false;
  QString TopText, BottomText;
  int SquareLeft = 0, TopSquareTop = 0, BottomSquareTop = 0;
  QImage CapturedBitmap;

  void DrawSquares();
  void GetImage();
  void bu9WholeScreenClick();
  void bb9ClipboardCopyClick();
  void bb9CopyToFileClick();
  void bu9MainMenuClick();
  void bu9QuitClick();

  void FormPaint() override;
  void FormMouseDown(platform::MouseButton button, int x, int y) override;
  void FormMouseMove(int x, int y) override;
  void FormMouseUp(platform::MouseButton button, int x, int y) override;
  void FormClose() override;

  // The still picture of the desktop while a corner is marked on it; null otherwise.
  platform::FrozenScreen* Frozen() const { return frozen_; }

 private:
  void DrawText(bool top, const QString& text);
  void SetCorner(QPoint at);
  void MarkOnFrozenScreen();
  void TellScreenUnreadable();
  // Hides the window, waits for the screen under it to be repainted, takes the marked area
  // and shows the window again. False, with the user told why, when there is nothing to take.
  bool Capture();

  platform::FrozenScreen* frozen_ = nullptr;
};

// Waits ms milliseconds (when 0 < ms < 1000) while the program goes on handling events:
// the window system can take a hidden window off the screen, and input is never frozen.
void WaitMilliseconds(int ms);

extern Tfo9ScreenCopy* fo9ScreenCopy;
