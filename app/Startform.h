/*
 * Declares the menu form. Its widgets are public raw pointers, all created and parented in the
 * constructor, while the colour and font dialogs are members held by value and built together with
 * the form. The click handlers are plain member functions, not declared as slots, and are
 * connected through the constructor's table.
 */
#pragma once
// The main menu: a tabbed page of buttons, each opening one tool window, with the quick
// colour and quick font tools.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/controls.h"
#include "platform/dialog_components.h"
#include "platform/form.h"

// Only one instance is created, and the global fo1Start points to it.
class Tfo1Start : public platform::Form {
  Q_OBJECT
 public:
  Tfo1Start();
  ~Tfo1Start() override;

  QLabel* la1Title;
  QLabel* la1version;
  QTabWidget* pa1Introduction;

  QWidget* ts1About;
  QPlainTextEdit* mb1Warranty;
  QLabel* laiComment;
  QPushButton* bu1Quit;

  QWidget* ts1Colours;
  QPushButton* bu1QuickPick;
  QPushButton* bu1AllColours;
  QPushButton* bu1HTMLColours;
  QPushButton* bu1Browsers;
  QPushButton* bu1Picker;
  QPushButton* bu1ColourQuit;
  QLabel* la1QuickPick;
  QLabel* la1AllColours;
  QLabel* la1HTMLColour;
  QLabel* la1Browsers;
  QLabel* la1Picker;
  // Never shown; it carries the quick colour text to the clipboard.
  platform::Edit* ed1QuickHex;

  QWidget* ts1Images;
  QPushButton* bu1Icons;
  QPushButton* bu1ImageSize;
  QPushButton* bu1Convert;
  QPushButton* bu1DisplayJPEG;
  QPushButton* bu1ImageQuit;
  QLabel* la1Icons;
  QLabel* la1ImageSize;
  QLabel* la1FileConvert;
  QLabel* la1ViewImages;

  QWidget* ts1Assorted;
  QPushButton* bu1QuickFont;
  QPushButton* bu1SpecialChars;
  QPushButton* bu1CopyScreen;
  QPushButton* bu1Buttons;
  QPushButton* bu1AssortedQuit;
  QLabel* la1Fonts;
  QLabel* la1SpecialChars;
  QLabel* la1ScreenCopy;
  // Description label of the Create buttons row.
  QLabel* Label1;
  platform::Edit* ed1QuickFont;

  QWidget* ts1Alter;
  QPushButton* bu1Chop;
  // The Quit button of the Alter Image page.
  QPushButton* ts1AlterQuit;
  QLabel* la1Chop;

  // Constructed with this form as parent. Because the dialogs live as long as the form, each quick
  // pick starts from the previous choice.
  platform::ColourDialog cd1QuickColour;
  platform::FontDialog fd1Fonts;

  void bu1QuickPickClick();
  void bu1QuickFontClick();
  void bu1AllColoursClick();
  void bu1HTMLColoursClick();
  void bu1BrowsersClick();
  void bu1PickerClick();
  void bu1IconsClick();
  void bu1ImageSizeClick();
  void bu1ConvertClick();
  void bu1DisplayJPEGClick();
  void bu1SpecialCharsClick();
  void bu1CopyScreenClick();
  void bu1ButtonsClick();
  void bu1ChopClick();
  void bu1QuitClick();
  void bu1ColourQuitClick();
  void bu1ImageQuitClick();
  void bu1AssortedQuitClick();
  void ts1AlterQuitClick();

  // Closing the menu window ends the whole program.
  void FormClose() override;
};

// Assigned by CreateAllWindows and reset to null by the destructor.
extern Tfo1Start* fo1Start;

// The notice on the About page.
extern const char* const kAboutNotice;
