#pragma once
// The "HTML colour names" window: the 140 named colours, chosen by list or by patch, with
// their colour texts and names to copy and a sample of the foreground on the background.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"

class Tfo3Names : public platform::Form {
  Q_OBJECT
 public:
  Tfo3Names();
  ~Tfo3Names() override;

  platform::ListBox* li3names;
  platform::ListBox* li3Back;
  QFrame* pa3Fore;
  platform::Edit* ed3ForeHex;
  platform::Edit* ed3ForeName;
  QToolButton* bb3ForeHexCopy;
  QToolButton* bb3ForeNameCopy;
  QFrame* pa3Back;
  platform::Edit* ed3BackHex;
  platform::Edit* ed3BackName;
  QToolButton* bb3BackHexCopy;
  QToolButton* bb3BackNameCopy;
  QLabel* la3colour;
  QLabel* Label1;
  QLabel* la3information;
  QPushButton* bu3ToColours;
  QPushButton* bu3Netscape;
  QPushButton* bu3Picker;
  QPushButton* bb3MainMenu;
  QPushButton* bu3Quit;

  // The window's own colour pair; it never reads the shared colours.
  QString NamesForeHex;
  QString NamesForeName;
  int NamesForeIndex;
  QString NamesBackHex;
  QString NamesBackName;
  int NamesBackIndex;
  int ForePatch;
  int BackPatch;

  void FormCreate();
  void FormPaint() override;
  void FormMouseUp(platform::MouseButton button, int x, int y) override;
  void FormClose() override;
  void li3namesMouseUp();
  void li3namesKeyUp();
  void li3BackMouseUp();
  void li3BackKeyUp();
  void bb3ForeHexCopyClick();
  void bb3ForeNameCopyClick();
  void bb3BackHexCopyClick();
  void bb3BackNameCopyClick();
  void bu3ToColoursClick();
  void bu3NetscapeClick();
  void bu3PickerClick();
  void bb3MainMenuClick();
  void bu3QuitClick();

  void DrawNamesSample();
  void DrawPatchMarkers(bool visible);

 private:
  void TakeForeground(int entry);
  void TakeBackground(int entry);
  void ChooseForeFromList();
  void ChooseBackFromList();
};

extern Tfo3Names* fo3Names;
