/*
 * Shows a still picture of the desktop by giving each screen a frameless window that draws the
 * slice of the picture lying under that screen, scaled from picture pixels to the window's points.
 * Each window passes its pointer moves, presses, releases, Escape and window-system close to
 * FrozenScreen::Handle. Handle turns the window-local position into a picture pixel offset by the
 * picture's origin, moves the copy of the mirrored window away from the pointer, calls the
 * matching callback, then renders the copy again. Once Close has run, Handle ignores every event.
 */
#include "platform/frozen_screen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kMirrorMargin = 8;    // from the screen's edges, in points
constexpr int kMirrorKeepOff = 48;  // the pointer never comes closer to the copy than this
}  // namespace

// One screen's part of the picture. A window of its own rather than a widget: a widget
// gets the pointer's position rounded to whole points, and at a scale of 2 a point holds
// two pixels.
class FrozenScreenWindow : public QRasterWindow {
 public:
  // Put on its own screen at that screen's geometry here; it appears only when Show calls
  // showFullScreen.
  FrozenScreenWindow(FrozenScreen* owner, QScreen* screen) : owner_(owner), screen_(screen) {
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    setTitle(QStringLiteral("Tessary"));
    setCursor(Qt::CrossCursor);
    setScreen(screen);
    setGeometry(screen->geometry());
  }
  QScreen* Screen() const { return screen_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QImage& image = owner_->Image();
    const QRectF source = owner_->SourceOf(screen_);
    // Picture pixels per window point: a picture 3840 pixels wide over a desktop 1920 points wide
    // makes source.width() 3840, so sx is 2.
    const double sx = source.width() / width(), sy = source.height() / height();
    // Only the damaged rectangles are copied, each from its matching rectangle of the picture.
    for (const QRect& r : event->region()) {
      const QRectF from(source.x() + r.x() * sx, source.y() + r.y() * sy, r.width() * sx,
                        r.height() * sy);
      painter.drawImage(QRectF(r), image, from);
    }
    // Only the first window, the primary screen's, draws the copy, on top of the picture, at
    // mirrorPlace_ in its own points.
    if (this == owner_->windows_.front() && !owner_->mirror_.isNull())
      painter.drawImage(owner_->mirrorPlace_.topLeft(), owner_->mirror_);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // The button is a placeholder: a move reaches onMove without one.
    owner_->Handle(this, FrozenScreen::Event::Move, MouseButton::Left, e->position());
  }
  void mousePressEvent(QMouseEvent* e) override {
    owner_->Handle(this, FrozenScreen::Event::Press, ToMouseButton(e->button()), e->position());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    owner_->Handle(this, FrozenScreen::Event::Release, ToMouseButton(e->button()), e->position());
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Every other key is ignored.
    if (e->key() == Qt::Key_Escape)
      owner_->Handle(this, FrozenScreen::Event::Cancel, MouseButton::Left, {});
  }
  bool event(QEvent* e) override {
    // Closed by the window system (a desktop's shortcut): as Escape.
    if (e->type() == QEvent::Close)
      owner_->Handle(this, FrozenScreen::Event::Cancel, MouseButton::Left, {});
    // Once closed_ is set, Handle drops this Cancel, so a close after Close() reports nothing.
    return QRasterWindow::event(e);
  }

 private:
  FrozenScreen* owner_;
  QScreen* screen_;
};

FrozenScreen::FrozenScreen(Screen::Picture picture, QWidget* mirrored, QObject* parent)
    : QObject(parent), picture_(std::move(picture)), mirrored_(mirrored) {
  QList<QScreen*> screens = QGuiApplication::screens();
  // The primary screen first: it carries the copy of the window.
  std::stable_partition(screens.begin(), screens.end(),
                        [](QScreen* s) { return s == QGuiApplication::primaryScreen(); });
  for (QScreen* s : screens) desktop_ |= s->geometry();
  // A picture of 3840 by 2160 over a desktop of 1920 by 1080 points gives scales of 2 and 2; an
  // empty desktop leaves both at 1.
  if (!desktop_.isEmpty()) {
    scaleX_ = double(picture_.image.width()) / desktop_.width();
    scaleY_ = double(picture_.image.height()) / desktop_.height();
  }
  for (QScreen* s : screens) windows_.push_back(new FrozenScreenWindow(this, s));
}

FrozenScreen::~FrozenScreen() {
  // The windows have no parent object, so they are deleted here.
  for (FrozenScreenWindow* w : windows_) delete w;
}

std::vector<QWindow*> FrozenScreen::Windows() const {
  return std::vector<QWindow*>(windows_.begin(), windows_.end());
}

// A screen at x 1920 on a desktop starting at 0, with a scale of 2, begins at picture x 3840.
QRectF FrozenScreen::SourceOf(const QScreen* screen) const {
  const QRect g = screen->geometry();
  return QRectF((g.x() - desktop_.x()) * scaleX_, (g.y() - desktop_.y()) * scaleY_,
                g.width() * scaleX_, g.height() * scaleY_);
}

QPoint FrozenScreen::ScreenPoint(const FrozenScreenWindow* window, QPointF local) const {
  const QRectF source = SourceOf(window->Screen());
  // Pointer positions come in fractions of a point: at a scale of 2 a point holds two
  // pixels, and the one under the pointer is the one taken.
  const auto pixel = [](double sourceStart, double scale, double at, int size) {
    // The tiny nudge keeps a position that lands exactly on a pixel edge, after the floating
    // multiplication, from being floored into the pixel before it. For example, 10.5 points at
    // scale 2 from a source start of 0 gives pixel 21, and the clamp keeps the result inside the
    // picture.
    const int p = int(std::floor(sourceStart + at * scale + 1e-6));
    return std::clamp(p, 0, std::max(size - 1, 0));
  };
  return picture_.origin + QPoint(pixel(source.x(), scaleX_, local.x(), picture_.image.width()),
                                  pixel(source.y(), scaleY_, local.y(), picture_.image.height()));
}

void FrozenScreen::Show() {
  // The copy is rendered before the windows appear, so their first paint already has it.
  RenderMirror();
  for (FrozenScreenWindow* w : windows_) w->showFullScreen();
  if (!windows_.empty()) windows_.front()->requestActivate();
}

void FrozenScreen::Close() {
  // A second Close does nothing, and because deletion is deferred, a caller still inside Handle
  // keeps a live object.
  if (closed_) return;
  closed_ = true;
  for (FrozenScreenWindow* w : windows_) w->hide();
  deleteLater();
}

void FrozenScreen::RenderMirror() {
  if (!mirrored_ || windows_.empty()) return;
  const qreal dpr = windows_.front()->devicePixelRatio();
  const QSize size = mirrored_->size();
  // The image is in the primary window's device pixels and is made anew only when the widget's
  // size changes.
  if (mirror_.size() != size * dpr) {
    mirror_ = QImage(size * dpr, QImage::Format_RGB32);
    mirror_.setDevicePixelRatio(dpr);
  }
  mirrored_->render(&mirror_);
  // The first placement is the top-left corner; later renders keep whichever corner PlaceMirror
  // chose.
  if (mirrorPlace_.isEmpty()) mirrorPlace_ = QRect(QPoint(kMirrorMargin, kMirrorMargin), size);
  windows_.front()->update(mirrorPlace_);
}

void FrozenScreen::PlaceMirror(QPointF pointer) {
  if (mirror_.isNull()) return;
  // The copy's rectangle grown by 48 points on every side; a pointer outside it leaves the copy
  // where it is.
  const QRect near =
      mirrorPlace_.adjusted(-kMirrorKeepOff, -kMirrorKeepOff, kMirrorKeepOff, kMirrorKeepOff);
  if (!near.contains(pointer.toPoint())) return;
  // To the other top corner.
  FrozenScreenWindow* primary = windows_.front();
  // On a window 1920 points wide, a copy 400 wide at the left margin moves to 1512; from anywhere
  // else it returns to the left margin.
  const int left = mirrorPlace_.left() == kMirrorMargin
                       ? primary->width() - kMirrorMargin - mirrorPlace_.width()
                       : kMirrorMargin;
  // Both the old and the new place are repainted.
  primary->update(mirrorPlace_);
  mirrorPlace_.moveLeft(left);
  primary->update(mirrorPlace_);
}

void FrozenScreen::Handle(FrozenScreenWindow* from, Event event, MouseButton button,
                          QPointF local) {
  if (closed_) return;
  const QPoint at = ScreenPoint(from, local);
  // Only positions on the primary window move the copy, since mirrorPlace_ is in that window's
  // points.
  if (from == windows_.front() && event != Event::Cancel) PlaceMirror(local);
  switch (event) {
    case Event::Move:
      if (onMove) onMove(at);
      break;
    case Event::Press:
      pressed_ = true;
      if (onPress) onPress(button, at);
      break;
    case Event::Release:
      // A release with no press on the picture returns before the callback and before the copy is
      // rendered again.
      if (!pressed_) return;
      pressed_ = false;
      if (onRelease) onRelease(button, at);
      break;
    case Event::Cancel:
      if (onCancel) onCancel();
      break;
  }
  // A callback may have called Close, and then the copy is not rendered again.
  if (!closed_) RenderMirror();
}

}  // namespace platform
