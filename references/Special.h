#pragma once
// The "Special characters map": the Latin-1 punctuation, symbols and accented letters in a
// grid; a click shows the character's numeric reference and entity name, ready to copy.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/form.h"

class Tfo7Special : public platform::Form {
  Q_OBJECT
 public:
  Tfo7Special();
  ~Tfo7Special() override;

  QLabel* la7Value;
  platform::Edit* ed7Decimal;
  QToolButton* BitBtn1;
  QLabel* la7Name;
  platform::Edit* ed7Name;
  QToolButton* BitBtn2;
  QLabel* la7Info;
  QPushButton* bu724bit;
  QPushButton* bu7Quit;

  // The window's state: the cell framed in red (back to 1 on every repaint) and its texts.
  int SelectedCell = 1;
  QString CharValueText;
  QString CharNameText;

  void FormCreate();
  void FormPaint() override;
  void FormMouseUp(platform::MouseButton button, int x, int y) override;
  void FormClose() override;
  void BitBtn1Click();
  void BitBtn2Click();
  void bu7main();
  void bu7QuitClick();

  // Works out the texts of SelectedCell and frames it in red.
  void SelectCell();
  // Draws the frame of SelectedCell with the current pen colour, 1 pixel wide.
  void DrawCellFrame();
};

extern Tfo7Special* fo7Special;
