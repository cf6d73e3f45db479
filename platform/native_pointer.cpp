#include "platform/native_pointer.h"

#include <QGuiApplication>

#if defined(TESSARY_HAVE_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
// Xlib's macros (None, Bool, Status) would clash with Qt's names: it comes last, and only
// here.
#include <X11/Xlib.h>
#endif

namespace platform {

std::optional<QPoint> NativePointerPosition() {
#if defined(TESSARY_HAVE_X11) && QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
  unsigned int buttons = 0;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                     &windowY, &buttons))
    return std::nullopt;
  return QPoint(rootX, rootY);
#else
  return std::nullopt;
#endif
}

}  // namespace platform
