#pragma once
// A top-level window of fixed client size with a window colour and a persistent drawing
// surface under its child controls.
//
// A repaint (the window being shown, or Refresh()) erases the surface to the window colour
// and calls FormPaint(). Drawing done by handlers between repaints goes onto the same
// surface and lasts until the next repaint. Showing a window schedules its repaint for
// after the current handler, so state set after show() is seen by the paint. Uncovering a
// part of the window (a hint, a menu, a dialog or another program's window going away)
// only puts the surface back on the screen: nothing the user chose or typed is lost.
//
// Placement: a window given a place of its own (SetOwnPlace) opens there; any other opens
// where the window it replaces was, kept on the screen.
//
// Tab goes through every control that takes the focus (TabOrder), whatever the platform
// theme says about buttons, in reading order.
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

class QMenuBar;

#include "platform/canvas.h"
#include "platform/colour_value.h"
#include "platform/window_registry.h"

namespace platform {

enum class MouseButton { Left, Right, Middle };

class Form : public QWidget {
  Q_OBJECT
 public:
  // outerWidth and outerHeight are the window's size with the frame of the reference
  // platform (8 pixels wide, 27 high); the client area is the rest.
  Form(const QString& caption, int outerWidth, int outerHeight, QWidget* parent = nullptr);
  ~Form() override;

  TColor Color() const { return color_; }
  void SetColor(TColor c);

  // The canvas draws on the surface in client pixels at any scale factor.
  Canvas& canvas() {
    EnsureSurface();
    return canvas_;
  }
  // The surface in the window's device pixels (its device pixel ratio is the window's). A
  // picture taken off the window in client pixels is painted afresh on a client-pixel image.
  const QImage& Surface() const {
    EnsureSurface();
    return surface_;
  }
  int ClientWidth() const { return clientSize_.width(); }
  int ClientHeight() const { return clientSize_.height(); }

  // Erases the surface and runs FormPaint now.
  void Refresh();
  // Schedules a repaint for when control returns to the event loop.
  void Invalidate();
  // Runs a scheduled repaint now, if one is pending.
  void PaintIfPending();

  // Shows the window of that id first, then hides this one; while there is no such
  // window, this one stays. A target without a place of its own opens where this window
  // is (the same top-left corner of the frame), moved just enough to fit on the screen.
  void SwitchTo(WindowId target);
  // Gives the window a place of its own, the top-left corner of its frame on the screen:
  // it opens there whatever window it replaces (and where the user last moved it after).
  void SetOwnPlace(int left, int top);
  bool HasOwnPlace() const { return ownPlace_; }

  // Puts a menu bar above the client area, where the frame holds it on the reference
  // platform: client coordinates start below it, and the client area loses the reference
  // menu's height. Call it once the controls are made, which move down with the client area.
  void SetMenuBar(QMenuBar* bar);
  // The client area's origin within the widget: below the menu bar, if there is one.
  QPoint ClientOrigin() const { return {0, menuHeight_}; }

  // Whether the next close of this window runs FormClose (the message window has none).
  void SetCloseEndsProgram(bool ends) { closeEndsProgram_ = ends; }

  // Mouse events on the free surface, in client pixels. A drag that starts on the window
  // keeps reporting until the release, wherever the cursor goes.
  virtual void FormMouseDown(MouseButton button, int x, int y);
  virtual void FormMouseMove(int x, int y);
  virtual void FormMouseUp(MouseButton button, int x, int y);
  virtual void FormPaint() {}
  // The close box: the default ends the program.
  virtual void FormClose();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  // Tab and Shift+Tab go through every control that takes the focus in reading order.
  bool focusNextPrevChild(bool next) override;

 private:
  // The client pixel drawn where a mouse event's position lies.
  QPoint ClientPixelAt(const QPointF& position) const;
  // Moves a window that is about to replace this one to where this one is.
  void PlaceInMyStead(Form* target) const;
  // The surface is made when the window first draws: most windows of a run are never
  // shown, and need no picture of their client area.
  void EnsureSurface() const;

  QSize clientSize_;
  mutable QImage surface_;
  Canvas canvas_;
  TColor color_ = kWindowColour;
  bool repaintPending_ = false;
  bool repaintPosted_ = false;
  bool closeEndsProgram_ = true;
  bool ownPlace_ = false;
  int menuHeight_ = 0;
};

MouseButton ToMouseButton(Qt::MouseButton b);

// The controls of a window that Tab reaches, in reading order: rows from the top, each row
// from the left, a panel's controls where the panel stands. A row is what starts above the
// middle of its first control.
std::vector<QWidget*> TabOrder(QWidget* window);

}  // namespace platform
