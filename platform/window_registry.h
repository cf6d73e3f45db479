#pragma once
// The program's windows by a small id. Each window registers itself when it is created,
// and a window shows another through its id (Form::SwitchTo), so that no window needs the
// class of another: the folders of windows then depend on each other one way only.
namespace platform {

class Form;

enum class WindowId {
  Start = 1,
  All = 2,
  Names = 3,
  Netscape = 5,
  Picker = 6,
  Special = 7,
  Icons = 8,
  ScreenCopy = 9,
  ImageSize = 0xA,
  ConvertImage = 0xB,
  ShowImages = 0xC,
  Message = 0xD,
  Buttons = 0xE,
  Chop = 0xF,
};

// Makes window the one of that id (nullptr clears the id). A window registers in its
// constructor; Form's destructor takes it out again.
void RegisterWindow(WindowId id, Form* window);
// Clears every id that names this window.
void UnregisterWindow(const Form* window);
// The window of that id, or nullptr while there is none.
Form* WindowOf(WindowId id);
// Shows the window of that id, if there is one.
void ShowWindow(WindowId id);

}  // namespace platform
