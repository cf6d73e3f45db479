#pragma once
// The "32 pixel Icon extraction" window: the icons of a program file, library, applet, icon
// library or icon file as a strip of 32 x 32 cells, copied to the clipboard or saved as an
// icon file. It also holds the search of a folder for files with icons and the icon button
// maker, which frames the chosen icon as a button image.
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <vector>

#include "icons/icon_button.h"
#include "platform/controls.h"
#include "platform/dialog_components.h"
#include "platform/folder_list.h"
#include "platform/form.h"
#include "platform/list_box.h"

// The icon strip: one row of 32 x 32 cells. Cell c shows image c of the window's image
// list; the current cell is drawn selected. OnEnter and OnExit report the keyboard focus
// coming and going within the window.
class IconGrid : public QTableWidget {
  Q_OBJECT
 public:
  IconGrid(QWidget* parent, const std::vector<QImage>* images);
  std::function<void()> OnEnter, OnExit, OnDrawCell;
  int Col() const { return currentColumn() < 0 ? 0 : currentColumn(); }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// The icon button's panel: the frame of the button being set up, with a caption.
class IconButtonPanel : public QWidget {
  Q_OBJECT
 public:
  explicit IconButtonPanel(QWidget* parent);
  icons::IconButtonFrame frame;
  QString caption;
  // Sets the side and repaints.
  void Changed();
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class Tfo8Icons : public platform::Form {
  Q_OBJECT
 public:
  Tfo8Icons();
  ~Tfo8Icons() override;

  // The icon extraction.
  QPushButton* bu8Find;
  QToolButton* bb8List;
  QToolButton* bb8Directory;
  QToolButton* bb8copy;
  QToolButton* bb8CopyToFile;
  IconGrid* sg8Icons32;
  platform::Edit* ed8FileName;
  platform::ListBox* lb8FileList;
  QPushButton* bu8MakeButton;
  QPushButton* bu8MainMenu;
  QPushButton* bu8quit;
  platform::OpenDialog od8OpenFile{this};
  platform::SaveDialog sd8SaveIcon{this};
  std::vector<QImage> il8Icons;  // the extracted icons in the order of the file, 32 x 32

  // The icon file search.
  platform::DriveBox* dc8Drive;
  platform::FolderList* dl8Folders;
  QPushButton* bu8Search;
  QPushButton* bu8Cancel;
  platform::ListBox* lb8Found;

  // The icon button maker.
  IconButtonPanel* pa8IconButton;
  QFrame* pa8Options;
  QToolButton* bb8GetColour;
  QToolButton* bb8Border;
  QToolButton* bb8BevelWidth;
  QToolButton* bb8InnerBevel;
  QToolButton* bb8OuterBevel;
  QToolButton* bb8ClipboardButton;
  QToolButton* bb8FileButton;
  platform::ListBox* lb8Size;
  platform::ListBox* lb8Border;
  platform::ListBox* lb8Bevels;
  platform::SaveDialog sd8SaveButton{this};

  // The window's state.
  QString IconFileName;
  int IconCount = 0;
  int SelectedIcon = 0;
  bool IconSelected = false;
  bool GridPainted = false;
  QString WindowsRoot;
  QString SearchFolder;
  bool ButtonMode = false;
  int InnerBevelChoice = 1;
  int OuterBevelChoice = 1;
  bool BevelListForInner = false;
  bool IconColourPending = false;
  QImage ButtonImage;

  void FormCreate();
  void FormPaint() override;
  void FormClose() override;
  void GetIcons();
  void ClearSearch();
  void clearbuttons();
  void ClearMenues();
  void clearimage();
  void paintpanel();
  void MakeBitmapImage();

  void bu8FindClick();
  void bb8ListClick();
  void lb8FileListClick();
  void sg8Icons32DrawCell();
  void sg8Icons32Enter();
  void sg8Icons32Exit();
  void bb8copyClick();
  void bb8CopyToFileClick();
  void bb8DirectoryClick();
  void bu8SearchClick();
  void bu8CancelClick();
  void lb8FoundClick();
  void bu8MakeButtonClick();
  void pa8IconButtonClick();
  void lb8SizeClick();
  void lb8BorderClick();
  void lb8BevelsClick();
  void bb8BorderClick();
  void bb8BevelWidthClick();
  void bb8InnerBevelClick();
  void bb8OuterBevelClick();
  void bb8GetColourClick();
  void bb8ClipboardButtonClick();
  void bb8FileButtonClick();
  void bu8MainMenuClick();
  void bu8quitClick();

  // The file index of the icon shown in a cell: skipped icons move the later ones left.
  int FileIndexOfCell(int cell) const;
  // What the result area shows, in client pixels (the window colour when empty).
  const QImage& ResultArea() const { return resultArea_; }

 private:
  void ShowOnly(std::initializer_list<QWidget*> widgets, bool visible);
  void TakeChoice();
  void OpenOptionList(platform::ListBox* list);
  std::vector<int> fileIndexes_;     // the file index of each image of il8Icons
  std::vector<QString> foundNames_;  // the file name of each line of lb8Found
  QImage resultArea_;
};

extern Tfo8Icons* fo8Icons;
