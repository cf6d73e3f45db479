#pragma once
// Small widgets that behave like the classic controls the windows are described with.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "platform/colour_value.h"

namespace platform {

// An edit box with the classic events: OnExit when the focus leaves it for another
// control of the window (not when the whole window is deactivated), OnKeyPress for each
// typed character (return true to swallow it), forced upper case and a maximum length.
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  explicit Edit(QWidget* parent = nullptr);

  void SetUpperCase(bool upper) { upperCase_ = upper; }
  // Makes the box one for a colour code of at most `digits` characters, shown in upper case.
  // Web pages write colours as "#ff8800": a leading "#", typed or pasted, is dropped before
  // the limit applies, so the whole code arrives.
  void SetColourCode(int digits);
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
  // Selects the whole text and copies it to the clipboard as plain text.
  void CopyAll();

  std::function<void()> OnExit;
  std::function<bool(QChar)> OnKeyPress;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool upperCase_ = false;
};

// Creates a label at a client position with its natural size.
QLabel* MakeLabel(QWidget* parent, const QString& caption, int x, int y,
                  TColor fontColour = kBlack);
// A word-wrapped label in a fixed box.
QLabel* MakeWrappedLabel(QWidget* parent, const QString& caption, int x, int y, int w, int h);
QPushButton* MakeButton(QWidget* parent, const QString& caption, int x, int y, int w = 75,
                        int h = 25, const QString& hint = QString());
Edit* MakeEdit(QWidget* parent, int x, int y, int w, int h = 21, bool readOnly = false);
// A panel with a raised 3-D bevel, in the window colour.
QFrame* MakePanel(QWidget* parent, int x, int y, int w, int h);
// The small bitmap button with the copy glyph that stands beside a read-only edit box.
QToolButton* MakeCopyButton(QWidget* parent, int x, int y, const QString& hint, int size = 25);
// The copy glyph: two overlapping sheets of paper.
QIcon CopyGlyph();

// Sets the background colour of a child widget (a panel, a memo) as the window colour is.
void SetWidgetColour(QWidget* w, TColor c);
// Draws a widget's text a pixel smaller than its font, for a long text in a fixed box.
void UseSmallerFont(QWidget* w);
// Makes a word-wrapped label's font smaller, a pixel at a time, until its whole text fits
// its box.
void FitWrappedLabel(QLabel* label);
// Sets the text colour of a label.
void SetLabelColour(QLabel* label, TColor c);

}  // namespace platform
