#pragma once
// The real services, on Qt.
#include "platform/services.h"

namespace platform {

class QtDialogs : public Dialogs {
 public:
  std::optional<QStringList> Open(QWidget* owner, const OpenRequest& request) override;
  std::optional<QString> Save(QWidget* owner, const SaveRequest& request) override;
  std::optional<TColor> Colour(QWidget* owner, TColor initial, bool fullOpen) override;
  std::optional<TColor> HslColour(QWidget* owner, TColor initial) override;
  std::optional<Font> FontChoice(QWidget* owner, const Font& initial) override;
  MessageResult Message(QWidget* owner, const QString& text, const QString& caption,
                        MessageButtons buttons) override;
  void Beep() override;
};

class QtClipboard : public Clipboard {
 public:
  void SetText(const QString& text) override;
  QString Text() const override;
  void SetImage(const QImage& image) override;
  QImage Image() const override;
};

// Reads the screen straight from the window system (X11, Windows); on Wayland, where no
// program may, through the desktop portal, one picture of the whole desktop at a time.
class QtScreen : public Screen {
 public:
  QRect Geometry() const override;
  int BitsPerPixel() const override;
  ScreenReading Reading() const override;
  QImage Grab(const QRect& rect) const override;
  Picture Snapshot() const override;
  std::optional<TColor> PickColour() override;
  QPoint ClientToScreen(const QWidget* window, QPoint client) const override;
};

class QtShell : public Shell {
 public:
  bool OpenDocument(const QString& path) override;
};

class QtClock : public Clock {
 public:
  qint64 Milliseconds() const override;
};

class QtApplication : public Application {
 public:
  void Terminate() override;
};

// The program's "Label|*.a;*.b|Label2|*.c" filter in Qt's "Label (*.a *.b);;Label2 (*.c)"
// form.
QString ToQtFilter(const QString& filter);

// Maps the classic face names to their installed fonts (platform/fonts.h), and makes the
// classic window font the default of every control.
void InstallFontSubstitutions();

}  // namespace platform
