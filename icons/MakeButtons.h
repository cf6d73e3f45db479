#pragma once
// The "Create buttons" window: a free drawing surface for one web-page button at a time. The
// user arms the draw button, drags the button's shape out on the surface (a rubber band
// follows the mouse), then sets its bevel, look, shades, colours, text, font and size, and
// copies it to the clipboard or saves it. The painting itself is button_painting.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "icons/button_painting.h"
#include "platform/controls.h"
#include "platform/dialog_components.h"
#include "platform/form.h"
#include "platform/up_down.h"

// The button's state (ButtonX1 ... CornerSize) is the window's own, under its names.
class TfoEButtons : public platform::Form, public ButtonState {
  Q_OBJECT
 public:
  TfoEButtons();
  ~TfoEButtons() override;

  QFrame* paESelections;
  QToolButton* sbEDraw;
  QToolButton* bbEPaintForm;
  platform::Edit* ebEShape;
  platform::UpDown* udEShapes;
  platform::Edit* edEBevel;
  platform::UpDown* udEBevel;
  platform::Edit* edEText;
  QToolButton* bbEFont;
  QToolButton* bbEClipboard;
  QToolButton* bbEToFile;
  QFrame* paEColour;
  QToolButton* bbEColour;
  QToolButton* bbEIn;
  QToolButton* bbEOut;
  QToolButton* bbEDown;
  QToolButton* bbEUp;
  QToolButton* sbEUpDown;
  QToolButton* sbEShade;
  QPushButton* foEMenu;
  QPushButton* foEQuit;
  QLabel* Convert;
  platform::FontDialog fdEFont{this};
  platform::SaveDialog sdEButtonBMP{this};

  // The window's state.
  bool ButtonDrawn = false;              // a button exists and is repainted with the window
  bool DrawArmed = false;                // the next press on the surface starts a drag
  bool ButtonDragging = false;           // a drag is in progress
  bool ButtonColourPending = false;      // a fetched colour becomes ButtonColour at the next paint
  bool BackgroundColourPending = false;  // a fetched colour becomes the window's at the next paint
  QImage ButtonBitmap;                   // made by GetTheImage, released by its user

  void FormCreate();
  void FormPaint() override;
  void FormMouseDown(platform::MouseButton button, int x, int y) override;
  void FormMouseMove(int x, int y) override;
  void FormMouseUp(platform::MouseButton button, int x, int y) override;
  void sbEDrawClick();
  void udEShapesClick();
  void udEBevelClick();
  void sbEUpDownClick();
  void sbEShadeClick();
  void edETextChange();
  void bbEFontClick();
  void bbEColourClick();
  void bbEPaintFormClick();
  void bbEInClick();
  void bbEOutClick();
  void bbEDownClick();
  void bbEUpClick();
  void bbEClipboardClick();
  void bbEToFileClick();
  void foEMenuClick();
  void foEQuitClick();

  // Paints the button on the window from its state.
  void PaintButton();
  // ButtonBitmap := the button with its one-pixel margin, as the window shows it.
  void GetTheImage();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  // Ends a drag without drawing a button: the rubber band is removed and the mouse freed.
  void CancelDrag();
  // Takes the window to the 24-bit colour window to fetch a colour.
  void RequestColour();
  // The resize buttons' step.
  void ResizeBy(int dx, int dy);
};

extern TfoEButtons* foEButtons;
