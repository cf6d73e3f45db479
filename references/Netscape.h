#pragma once
// The "Browsers colour palettes" window: the 216 colours that every browser shows
// undithered and 40 more that only Macintoshes do, picked with the mouse into a foreground
// and background pair with a sample and copyable colour texts.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/form.h"
#include "references/browser_palettes.h"

class Tfo5Netscape : public platform::Form {
  Q_OBJECT
 public:
  Tfo5Netscape();
  ~Tfo5Netscape() override;

  QLabel* la5PCandMac;
  QLabel* la5Mac;
  QFrame* pa5Fore;
  platform::Edit* ed5Fore;
  QToolButton* bb5ForeCopy;
  QFrame* pa5Back;
  platform::Edit* ed5Back;
  QToolButton* BitBtn1;
  QLabel* la5Text1;
  QLabel* la5Text2;
  QPushButton* bu5All;
  QPushButton* bu5HTML;
  QPushButton* bu5Screen;
  QPushButton* bb5MainMenu;
  QPushButton* Button1;

  WebPaletteTable WebPalette;
  // The window's own colour pair; it never reads the shared colours.
  QString BrowsersForeHex;
  QString BrowsersBackHex;
  int ForeRed, ForeGreen, ForeBlue;
  int BackRed, BackGreen, BackBlue;

  void FormCreate();
  void FormPaint() override;
  void FormMouseUp(platform::MouseButton button, int x, int y) override;
  void FormClose() override;
  void bb5ForeCopyClick();
  void BitBtn1Click();
  void bu5AllClick();
  void bu5HTMLClick();
  void bu5ScreenClick();
  void bb5MainMenuClick();
  void Button1Click();

  void DrawBrowsersSample();

 private:
  void SetForeground(const QString& colourText);
  void SetBackground(const QString& colourText);
};

extern Tfo5Netscape* fo5Netscape;
