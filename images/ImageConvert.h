#pragma once
// The "Image file converter" window: BMP files to JPEG and JPEG files to BMP, at full size
// with the program's JPEG settings (image_conversion).
#include <QPushButton>

#include "platform/dialog_components.h"
#include "platform/form.h"

class TfoBConvertImage : public platform::Form {
  Q_OBJECT
 public:
  TfoBConvertImage();
  ~TfoBConvertImage() override;

  QPushButton* buBBMPtoJPEG;
  QPushButton* buBJPEGtoBMP;
  QPushButton* buBMenu;
  QPushButton* buBQuit;
  platform::OpenDialog odBInBMP{this};
  platform::SaveDialog odBOutJPEG{this};
  platform::OpenDialog odBInJPEG{this};
  platform::SaveDialog odBOutBMP{this};

  void buBBMPtoJPEGClick();
  void buBJPEGtoBMPClick();
  void buBMenuClick();
  void buBQuitClick();
};

// False, after a message box on the owner (caption "Invalid file name"), when the file's
// own name holds more than one dot.
bool CheckOutputName(const QString& path, QWidget* owner);

extern TfoBConvertImage* foBConvertImage;
