#pragma once
// The "Chop image" window: a BMP or JPEG picture is shown in a scrollable view, cut into
// columns and rows by clicks (left: a column cut, any other button: a row cut), and saved
// as one image file per segment with an HTML table that puts them together again.
#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "images/cut_model.h"
#include "platform/dialog_components.h"
#include "platform/form.h"
#include "platform/status_bar.h"

class TfoFChop : public platform::Form {
  Q_OBJECT
 public:
  TfoFChop();
  ~TfoFChop() override;

  QMenuBar* mmFMenueBar;
  QMenu* mmFFile;
  QAction* mmFOpen;
  QAction* mmFSave;
  QAction* N1;
  QAction* mmFMenu;
  QAction* mmFExit;
  QAction* mmFHelp;
  QScrollBar* sbFHorizontal;
  QScrollBar* sbFVertical;
  platform::StatusBar* paFInfo;
  QPlainTextEdit* meFHelpInfo;
  QPushButton* buFHelpOK;
  platform::OpenDialog opFInFile{this};
  platform::SaveDialog sdFSaveImages{this};

  // The picture with one extra column and row (not picture pixels); null until loaded.
  QImage ImageCopy;
  // The visible part of the picture with the cut lines drawn in.
  QImage ViewBitmap;
  int ImageWidth = 0, ImageHeight = 0;
  // The extent of the area that takes clicks; 0 until a picture is loaded.
  int ViewWidth = 0, ViewHeight = 0;
  QRect SourceRect;  // the part of the picture shown
  QRect ViewRect;    // where it is shown, in client pixels
  int ScrollX = 0, ScrollY = 0;
  CutList ColumnEdges, RowEdges;
  bool ImageLoaded = false;
  bool CutDragging = false;
  bool ColumnCut = false;
  int LastDragX = 0, LastDragY = 0;

  void mmFOpenClick();
  void mmFSaveClick();
  void mmFMenuClick();
  void mmFExitClick();
  void mmFHelpClick();
  void buFHelpOKClick();
  void sbFHorizontalChange();
  void sbFVerticalChange();

  void FromRectangle(int x, int y);
  void DrawCutLines();
  void RepaintImage();
  void DrawViewFrame();
  bool InClickArea(int x, int y) const;

  void FormPaint() override;
  void FormMouseDown(platform::MouseButton button, int x, int y) override;
  void FormMouseMove(int x, int y) override;
  void FormMouseUp(platform::MouseButton button, int x, int y) override;
  void FormClose() override;

 private:
  // Draws the line of the cut being dragged, or takes it away again (exclusive-or).
  void DrawDragLine();
  void LoadPicture(const QString& path);
  void SaveImages(const QString& chosen);
  void ReleaseBitmaps();
};

extern TfoFChop* foFChop;
