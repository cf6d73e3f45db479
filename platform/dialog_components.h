#pragma once
// The dialog components a window owns. Each keeps its last value between uses, as the
// classic components do, and asks the installed Dialogs service when executed.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "platform/services.h"

namespace platform {

class ColourDialog {
 public:
  explicit ColourDialog(QWidget* owner, bool fullOpen = true)
      : owner_(owner), fullOpen_(fullOpen) {}
  TColor color = kBlack;
  // True after OK, when color holds the chosen colour; after Cancel color is unchanged.
  bool Execute();

 private:
  QWidget* owner_;
  bool fullOpen_;
};

// The hue, saturation and luminosity dialog, kept with its last colour as ColourDialog is.
class HslColourDialog {
 public:
  explicit HslColourDialog(QWidget* owner) : owner_(owner) {}
  TColor color = kBlack;
  // True after OK, when color holds the chosen colour; after Cancel color is unchanged.
  bool Execute();

 private:
  QWidget* owner_;
};

class FontDialog {
 public:
  explicit FontDialog(QWidget* owner) : owner_(owner) {}
  Font font;
  bool Execute();

 private:
  QWidget* owner_;
};

class OpenDialog {
 public:
  explicit OpenDialog(QWidget* owner) : owner_(owner) {}
  OpenRequest request;
  QString fileName;   // the first chosen file
  QStringList files;  // every chosen file
  bool Execute();

 private:
  QWidget* owner_;
};

class SaveDialog {
 public:
  explicit SaveDialog(QWidget* owner) : owner_(owner) {}
  SaveRequest request;
  QString fileName;
  bool Execute();

 private:
  QWidget* owner_;
};

// A message box owned by a window.
MessageResult ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageButtons buttons = MessageButtons::Ok);

// Runs a handler that reads or writes files; an exception becomes the application's error
// box (caption the program's title, text the error's message) and the window stays usable.
void RunGuarded(QWidget* owner, const std::function<void()>& handler);

// Connects a signal (a button's clicked, a menu item's triggered) to a window's handler
// that reads or writes files, run inside RunGuarded.
template <typename Sender, typename Signal, typename Window>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, Window* window,
                                       void (Window::*handler)()) {
  return QObject::connect(sender, signal, window, [window, handler] {
    RunGuarded(window, [window, handler] { (window->*handler)(); });
  });
}

}  // namespace platform
