#include "platform/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/services.h"

namespace platform {

namespace {
// Posted to a window to run its scheduled repaint once the current handler has finished.
const QEvent::Type kRepaintEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;
constexpr int kMenuHeight = 19;  // a menu bar's height on the reference platform

// Device pixels enough to cover the window's client area on the screen.
QSize DeviceSize(QSize client, qreal ratio) {
  return QSize(int(std::ceil(client.width() * ratio)), int(std::ceil(client.height() * ratio)));
}
}  // namespace

MouseButton ToMouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    default: return MouseButton::Middle;
  }
}

Form::Form(const QString& caption, int outerWidth, int outerHeight, QWidget* parent)
    : QWidget(parent, Qt::Window),
      clientSize_(std::max(1, outerWidth - kFrameWidth), std::max(1, outerHeight - kFrameHeight)),
      canvas_(&surface_) {
  setWindowTitle(caption);
  setFixedSize(clientSize_);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  canvas_.SetOnChange([this] { update(); });
  SetColor(kWindowColour);
}

Form::~Form() { UnregisterWindow(this); }

void Form::SetColor(TColor c) {
  color_ = c;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  setPalette(pal);
}

void Form::SetMenuBar(QMenuBar* bar) {
  menuHeight_ = bar->sizeHint().height();
  clientSize_.setHeight(std::max(1, clientSize_.height() - kMenuHeight));
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child != bar) child->move(child->pos() + ClientOrigin());
  bar->setGeometry(0, 0, clientSize_.width(), menuHeight_);
  setFixedSize(clientSize_.width(), clientSize_.height() + menuHeight_);
  surface_ = QImage();
}

void Form::SwitchTo(WindowId target) {
  Form* window = WindowOf(target);
  if (!window) return;
  if (window != this && !window->ownPlace_) PlaceInMyStead(window);
  window->show();
  if (window != this) hide();
}

void Form::SetOwnPlace(int left, int top) {
  ownPlace_ = true;
  move(left, top);
}

void Form::PlaceInMyStead(Form* target) const {
  // The frame that the window manager puts around this window goes around the target too.
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QSize frameSize = target->size() + (frame.size() - client.size());
  QPoint at = pos();
  if (const QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frameSize.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frameSize.height())));
  }
  // Placed by its client area: a window that was shown before and is hidden now would
  // otherwise lose its frame's offset on the way to the window system.
  target->setGeometry(QRect(at + (client.topLeft() - frame.topLeft()), target->size()));
}

// The surface holds the window's device pixels: at a high scale factor each client pixel is
// a block of them, and text and curves are drawn at the full resolution.
void Form::EnsureSurface() const {
  const qreal ratio = devicePixelRatioF();
  if (!surface_.isNull() && surface_.devicePixelRatio() == ratio) return;
  QImage made(DeviceSize(clientSize_, ratio), QImage::Format_RGB32);
  made.setDevicePixelRatio(ratio);
  made.fill(ToQRgb(color_));
  // Moved to a screen of another scale: what was drawn stays, scaled, until the next repaint.
  if (!surface_.isNull()) {
    QPainter p(&made);
    p.drawImage(QRectF(QPointF(0, 0), made.deviceIndependentSize()), surface_);
  }
  surface_ = std::move(made);
}

void Form::Refresh() {
  repaintPending_ = false;
  // A window that has not drawn yet has nothing to erase, and one that never draws (the main
  // menu, under its pages) needs no surface at all: the first drawing makes it, in the window
  // colour.
  if (!surface_.isNull()) surface_.fill(ToQRgb(color_));
  FormPaint();
  update();
}

void Form::Invalidate() {
  repaintPending_ = true;
  if (!repaintPosted_) {
    repaintPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kRepaintEvent));
  }
  update();
}

void Form::PaintIfPending() {
  if (repaintPending_ && isVisible()) Refresh();
}

bool Form::event(QEvent* e) {
  if (e->type() == kRepaintEvent) {
    repaintPosted_ = false;
    PaintIfPending();
    return true;
  }
  return QWidget::event(e);
}

void Form::paintEvent(QPaintEvent*) {
  PaintIfPending();
  QPainter p(this);
  if (surface_.isNull()) {
    p.fillRect(rect(), ToQColor(color_));
    return;
  }
  EnsureSurface();
  // Device pixel for device pixel: the surface has the window's own ratio.
  p.drawImage(QPointF(ClientOrigin()), surface_);
}

// Showing the window repaints it. The window system's own show events (a window restored
// from an icon) only uncover it: the surface still holds what was drawn.
void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) Invalidate();
}

void Form::closeEvent(QCloseEvent* e) {
  if (!closeEndsProgram_) {
    e->ignore();
    return;
  }
  e->accept();
  FormClose();
}

void Form::FormClose() { Terminate(); }

void Form::FormMouseDown(MouseButton, int, int) {}
void Form::FormMouseMove(int, int) {}
void Form::FormMouseUp(MouseButton, int, int) {}

// The client pixel drawn under the pointer: the device pixel at the position belongs to the
// client pixel whose block holds its centre, as the canvas paints it.
QPoint Form::ClientPixelAt(const QPointF& position) const {
  const qreal s = devicePixelRatioF();
  auto client = [s](qreal v) { return int(std::floor((std::round(v * s) + 0.5) / s)); };
  return QPoint(client(position.x()), client(position.y())) - ClientOrigin();
}

void Form::mousePressEvent(QMouseEvent* e) {
  const QPoint p = ClientPixelAt(e->position());
  FormMouseDown(ToMouseButton(e->button()), p.x(), p.y());
}

void Form::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = ClientPixelAt(e->position());
  FormMouseMove(p.x(), p.y());
}

void Form::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = ClientPixelAt(e->position());
  FormMouseUp(ToMouseButton(e->button()), p.x(), p.y());
}

namespace {

// A control that the focus can reach by Tab on its own (one with a focus proxy passes the
// focus on to that control, which counts instead).
bool TakesTabFocus(const QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The visible, enabled children of a container in reading order.
std::vector<QWidget*> ChildrenInReadingOrder(QWidget* container) {
  std::vector<QWidget*> children;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isWindow() && w->isVisibleTo(container) && w->isEnabled()) children.push_back(w);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  std::vector<QWidget*> ordered;
  for (size_t row = 0; row < children.size();) {
    const QRect first = children[row]->geometry();
    const int middle = first.top() + first.height() / 2;
    size_t end = row + 1;
    while (end < children.size() && children[end]->y() < middle) ++end;
    std::stable_sort(children.begin() + row, children.begin() + end,
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    ordered.insert(ordered.end(), children.begin() + row, children.begin() + end);
    row = end;
  }
  return ordered;
}

void CollectTabOrder(QWidget* container, std::vector<QWidget*>& out) {
  for (QWidget* w : ChildrenInReadingOrder(container)) {
    if (TakesTabFocus(w))
      out.push_back(w);
    else
      CollectTabOrder(w, out);
  }
}

}  // namespace

std::vector<QWidget*> TabOrder(QWidget* window) {
  std::vector<QWidget*> order;
  CollectTabOrder(window, order);
  return order;
}

bool Form::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> order = TabOrder(this);
  if (order.empty()) return false;
  QWidget* current = focusWidget();
  auto at = std::find_if(order.begin(), order.end(), [current](QWidget* w) {
    return w == current || (current && w->isAncestorOf(current));
  });
  size_t i;
  if (at == order.end())
    i = next ? 0 : order.size() - 1;
  else if (next)
    i = (size_t(at - order.begin()) + 1) % order.size();
  else
    i = (size_t(at - order.begin()) + order.size() - 1) % order.size();
  order[i]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace platform
