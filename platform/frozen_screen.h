#pragma once
// A picture of the whole desktop held still over every screen, full-screen and frameless,
// so that the user can point at the screen where it cannot be read live (Wayland): the
// pointer's moves, presses and releases over it are reported as screen points of the
// picture, in physical pixels, exactly. Escape cancels.
//
// The window the user works with would be hidden under the picture, so a copy of it is
// shown in a top corner of the primary screen, the one away from the pointer, and drawn
// afresh after each reported event.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"

class QScreen;
class QWindow;

namespace platform {

class FrozenScreenWindow;

class FrozenScreen : public QObject {
  Q_OBJECT
 public:
  // The picture must not be null. `mirrored` is the window shown in the corner.
  FrozenScreen(Screen::Picture picture, QWidget* mirrored, QObject* parent = nullptr);
  ~FrozenScreen() override;

  // Shows the picture on every screen and takes the keyboard.
  void Show();
  // Takes the picture off the screens; the object deletes itself later, so this may be
  // called from within one of its own handlers.
  void Close();

  const QImage& Image() const { return picture_.image; }
  QPoint Origin() const { return picture_.origin; }
  // The picture's windows, one a screen (the primary screen's first).
  std::vector<QWindow*> Windows() const;
  // Where the copy of the mirrored window is, in the primary screen window's points.
  QRect MirrorPlace() const { return mirrorPlace_; }

  // A move, with or without a button held.
  std::function<void(QPoint)> onMove;
  std::function<void(MouseButton, QPoint)> onPress;
  // Only the release of a press made on the picture.
  std::function<void(MouseButton, QPoint)> onRelease;
  std::function<void()> onCancel;

 private:
  friend class FrozenScreenWindow;
  enum class Event { Move, Press, Release, Cancel };
  void Handle(FrozenScreenWindow* from, Event event, MouseButton button, QPointF local);
  QPoint ScreenPoint(const FrozenScreenWindow* window, QPointF local) const;
  // The part of the picture that a screen shows.
  QRectF SourceOf(const QScreen* screen) const;
  void RenderMirror();
  void PlaceMirror(QPointF pointer);

  Screen::Picture picture_;
  QPointer<QWidget> mirrored_;
  QRect desktop_;                   // the union of the screens, as the window system places them
  double scaleX_ = 1, scaleY_ = 1;  // picture pixels to one point of the desktop
  std::vector<FrozenScreenWindow*> windows_;
  QImage mirror_;
  QRect mirrorPlace_;
  bool pressed_ = false;
  bool closed_ = false;
};

}  // namespace platform
