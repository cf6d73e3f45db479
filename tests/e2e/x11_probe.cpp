// A small X11 client for the end-to-end tests: it looks at the program's windows from
// outside, as a window manager and a user would see them.
//
//   x11_probe windows PID        one line per mapped top-level window of process PID:
//                                "<id> <width>x<height> <title>"
//   x11_probe pixel WINDOW X Y   the colour at client point (X, Y) as RRGGBB
//   x11_probe close WINDOW       asks the window to close as a window manager's close box
//                                does (WM_PROTOCOLS / WM_DELETE_WINDOW)
//
// Window ids may be given in decimal or hexadecimal (0x...). Exit status 2 means a usage
// error, 1 a failure with the display or the window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool ParseNumber(const char* text, unsigned long& out) {
  char* end = nullptr;
  out = std::strtoul(text, &end, 0);
  return end != text && *end == '\0';
}

int XErrorIgnorer(Display*, XErrorEvent*) { return 0; }

// The window's _NET_WM_PID, or 0 when it has none.
unsigned long WindowPid(Display* d, Window w) {
  Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && count == 1 && format == 32) {
    pid = *reinterpret_cast<unsigned long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

// _NET_WM_NAME (UTF-8) if set, else WM_NAME.
std::string WindowTitle(Display* d, Window w) {
  Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 8) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  if (data) XFree(data);
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

int ListWindows(Display* d, unsigned long pid) {
  Window root = DefaultRootWindow(d), parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 1;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable || attributes.c_class != InputOutput) continue;
    if (WindowPid(d, children[i]) != pid) continue;
    std::printf("0x%lx %dx%d %s\n", children[i], attributes.width, attributes.height,
                WindowTitle(d, children[i]).c_str());
  }
  if (children) XFree(children);
  return 0;
}

int PrintPixel(Display* d, Window w, int x, int y) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, w, &attributes) || x < 0 || y < 0 || x >= attributes.width ||
      y >= attributes.height) {
    std::fprintf(stderr, "point %d,%d is not inside window 0x%lx\n", x, y, w);
    return 1;
  }
  XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "cannot read window 0x%lx\n", w);
    return 1;
  }
  XColor colour;
  colour.pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  XQueryColor(d, attributes.colormap, &colour);
  std::printf("%02X%02X%02X\n", colour.red >> 8, colour.green >> 8, colour.blue >> 8);
  return 0;
}

int CloseWindow(Display* d, Window w) {
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  if (!XSendEvent(d, w, False, NoEventMask, &event)) return 1;
  XSync(d, False);
  return 0;
}

int Usage() {
  std::fprintf(stderr, "usage: x11_probe windows PID | pixel WINDOW X Y | close WINDOW\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  unsigned long target = 0;
  if (!ParseNumber(argv[2], target)) return Usage();

  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "cannot open display %s\n", XDisplayName(nullptr));
    return 1;
  }
  // A window that vanishes while it is looked at is not an error of the probe.
  XSetErrorHandler(XErrorIgnorer);

  int status = 0;
  if (command == "windows" && argc == 3) {
    status = ListWindows(d, target);
  } else if (command == "pixel" && argc == 5) {
    unsigned long x, y;
    status = ParseNumber(argv[3], x) && ParseNumber(argv[4], y)
                 ? PrintPixel(d, static_cast<Window>(target), int(x), int(y))
                 : Usage();
  } else if (command == "close" && argc == 3) {
    status = CloseWindow(d, static_cast<Window>(target));
  } else {
    status = Usage();
  }
  XCloseDisplay(d);
  return status;
}
