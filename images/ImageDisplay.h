#pragma once
// The "Display JPEG and GIF images" window: writes a page showing the picked images with
// their names and sizes (image_page) and opens it in the system's viewer for HTML files;
// on leaving, asks whether to keep the page.
#include <QPushButton>

#include "platform/dialog_components.h"
#include "platform/form.h"

class TfoCShowImages : public platform::Form {
  Q_OBJECT
 public:
  TfoCShowImages();
  ~TfoCShowImages() override;

  QPushButton* buCSelectFiles;
  QPushButton* buCMainMEnu;
  QPushButton* buCQuit;
  platform::OpenDialog odCInFiles{this};

  QString PageName;
  QString PagePath;
  bool PageExists = false;
  // Where the page goes: the program's own folder, or, where that cannot be written (an
  // installed program), the user's cache folder. Tests point both elsewhere.
  QString ProgramFolder;
  QString CacheFolder;

  void buCSelectFilesClick();
  void buCMainMEnuClick();
  void buCQuitClick();
  void CheckDelete();

 protected:
  void FormClose() override;
};

extern TfoCShowImages* foCShowImages;
