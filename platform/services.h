#pragma once
// The services the windows reach outside themselves: dialogs, clipboard, screen, shell,
// clock and the application's end. Each is an interface with the real Qt implementation
// (installed by the program) and a fake (installed by the tests).
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/canvas.h"
#include "platform/colour_value.h"

class QWidget;

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageResult { Ok, Cancel, Yes, No };

struct OpenRequest {
  QString title;
  QString filter;       // "Label|*.a;*.b|Label2|*.c"
  int filterIndex = 1;  // counted from 1
  QString initialDir;
  QString fileName;
  QString defaultExt;  // added to a typed name that has none; a leading dot is allowed
  bool multiSelect = false;
  bool preview = false;  // the picture-preview form of the dialog
};

struct SaveRequest {
  QString title;
  QString filter;
  int filterIndex = 1;
  QString initialDir;
  QString fileName;
  QString defaultExt;  // without the dot
  bool overwritePrompt = false;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The chosen files, or nothing after Cancel.
  virtual std::optional<QStringList> Open(QWidget* owner, const OpenRequest& request) = 0;
  virtual std::optional<QString> Save(QWidget* owner, const SaveRequest& request) = 0;
  // The chosen colour, or nothing after Cancel. fullOpen shows the custom-colour part.
  virtual std::optional<TColor> Colour(QWidget* owner, TColor initial, bool fullOpen) = 0;
  // The colour altered by hue, saturation and luminosity (platform/hsl_dialog.h), or
  // nothing after Cancel.
  virtual std::optional<TColor> HslColour(QWidget* owner, TColor initial) = 0;
  virtual std::optional<Font> FontChoice(QWidget* owner, const Font& initial) = 0;
  virtual MessageResult Message(QWidget* owner, const QString& text, const QString& caption,
                                MessageButtons buttons) = 0;
  virtual void Beep() = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const QString& text) = 0;
  virtual QString Text() const = 0;
  virtual void SetImage(const QImage& image) = 0;
  virtual QImage Image() const = 0;
};

// How the program may read the screen where it runs.
enum class ScreenReading {
  // Any rectangle at any moment, and a window knows where it is on the screen (X11).
  Live,
  // Only a picture of the whole desktop at a moment, through the desktop (Wayland's portal);
  // a window does not know where it is, but a full-screen window's points are the screen's.
  Snapshot,
};

// Screen coordinates are physical pixels of the virtual desktop, the union of all screens:
// each screen keeps its top-left corner there, and may lie left of or above the primary
// screen (negative coordinates).
class Screen {
 public:
  virtual ~Screen() = default;
  // The primary screen in physical pixels: its place on the virtual desktop and its size.
  virtual QRect Geometry() const = 0;
  QSize Size() const { return Geometry().size(); }
  // The primary screen's bits per pixel.
  virtual int BitsPerPixel() const { return 24; }
  virtual ScreenReading Reading() const { return ScreenReading::Live; }
  // The pixels of a rectangle of the virtual desktop, exactly that size, taken from every
  // screen it spans; what no screen shows is black. A null image when the screen cannot be
  // read: never a picture of nothing.
  virtual QImage Grab(const QRect& rect) const = 0;

  // The whole virtual desktop at one moment, in physical pixels, its top-left pixel at the
  // screen point `origin`; a null image when the screen cannot be read.
  struct Picture {
    QImage image;
    QPoint origin;
  };
  virtual Picture Snapshot() const = 0;
  // One colour that the user points at with the desktop's own picker, where the screen
  // cannot be read; nothing when the desktop has none or the user cancelled it.
  virtual std::optional<TColor> PickColour() { return std::nullopt; }

  // A client point of a window in physical screen coordinates (Live reading only).
  virtual QPoint ClientToScreen(const QWidget* window, QPoint client) const = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a document with its associated program; false when that failed.
  virtual bool OpenDocument(const QString& path) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual qint64 Milliseconds() const = 0;
};

// Ends the event loop (the real program) or records the request (tests).
class Application {
 public:
  virtual ~Application() = default;
  virtual void Terminate() = 0;
};

struct Services {
  Dialogs* dialogs = nullptr;
  Clipboard* clipboard = nullptr;
  Screen* screen = nullptr;
  Shell* shell = nullptr;
  Clock* clock = nullptr;
  Application* application = nullptr;
};

// The installed services; none of them is owned here.
void InstallServices(const Services& services);
const Services& CurrentServices();

Dialogs& dialogs();
Clipboard& clipboard();
Screen& screen();
Shell& shell();
Clock& clock();
// Asks the application to end; the program exits when control returns to the event loop.
void Terminate();

}  // namespace platform
