#pragma once
// The "Find image size" window: the width and height in pixels of an image file, read from
// its headers by the readers of image_headers.
#include <QLabel>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/dialog_components.h"
#include "platform/form.h"

class TfoAImageSize : public platform::Form {
  Q_OBJECT
 public:
  TfoAImageSize();
  ~TfoAImageSize() override;

  QPushButton* buASelectFile;
  QLabel* laAWidth;
  QLabel* laAHeight;
  platform::Edit* edAWidth;
  platform::Edit* edAHeight;
  QLabel* laAFileName;
  platform::Edit* edAFilename;
  QPushButton* buAMenu;
  QPushButton* Button1;
  platform::OpenDialog odAOpenPicture{this};

  void buASelectFileClick();
  void buAMenuClick();
  void Button1Click();
};

extern TfoAImageSize* foAImageSize;
