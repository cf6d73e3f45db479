#include "app/windows.h"

#include "app/Startform.h"
#include "colour/All.h"
#include "icons/MakeButtons.h"
#include "icons/Message.h"
#include "icons/ShowIcon.h"
#include "images/Chop.h"
#include "images/ImageConvert.h"
#include "images/ImageDisplay.h"
#include "images/ImageSizes.h"
#include "images/ScreenGrab.h"
#include "references/Namespage.h"
#include "references/Netscape.h"
#include "references/Picker.h"
#include "references/Special.h"

// The order is fixed: the main menu comes first, and the start values of the shared colour
// state depend on the order (the screen picker resets what the main menu set).
void CreateAllWindows() {
  fo1Start = new Tfo1Start();
  fo2all = new Tfo2all();
  fo3Names = new Tfo3Names();
  fo5Netscape = new Tfo5Netscape();
  fo6Picker = new Tfo6Picker();
  fo7Special = new Tfo7Special();
  fo8Icons = new Tfo8Icons();
  fo9ScreenCopy = new Tfo9ScreenCopy();
  foAImageSize = new TfoAImageSize();
  foBConvertImage = new TfoBConvertImage();
  foCShowImages = new TfoCShowImages();
  foDMessage = new TfoDMessage();
  foEButtons = new TfoEButtons();
  foFChop = new TfoFChop();
}

void DestroyAllWindows() {
  delete foFChop;
  delete foEButtons;
  delete foDMessage;
  delete foCShowImages;
  delete foBConvertImage;
  delete foAImageSize;
  delete fo9ScreenCopy;
  delete fo8Icons;
  delete fo7Special;
  delete fo6Picker;
  delete fo5Netscape;
  delete fo3Names;
  delete fo2all;
  delete fo1Start;
}
