/*
 * Runs the "Find image size" window: the constructor places the buttons, labels and edit fields,
 * sets the open dialog's filter and connects the three buttons. The select handler asks for a
 * file, picks a header reader by the file's lower-cased extension and shows the width and height
 * it returns. Reader errors are rethrown inside RunGuarded with the path in front.
 */
#include "images/ImageSizes.h"

#include <QDir>

#include "images/image_headers.h"
#include "images/output_name.h"
#include "images/picture.h"
#include "platform/services.h"

using namespace platform;

TfoAImageSize* foAImageSize = nullptr;

TfoAImageSize::TfoAImageSize() : Form(QStringLiteral("Find image size"), 212, 160) {
  RegisterWindow(WindowId::ImageSize, this);
  buASelectFile = MakeButton(this, QStringLiteral("Select file"), 8, 8, 80, 25);
  laAWidth = MakeWrappedLabel(this, QStringLiteral(" Width (pixels) "), 96, 4, 52, 28);
  laAHeight = MakeWrappedLabel(this, QStringLiteral("Height (pixels)"), 96, 34, 52, 28);
  edAWidth = MakeEdit(this, 152, 8, 44, 21, true);
  edAHeight = MakeEdit(this, 152, 38, 44, 21, true);
  laAFileName = MakeLabel(this, QStringLiteral("File name"), 8, 52);
  edAFilename = MakeEdit(this, 8, 66, 177, 21, true);
  buAMenu = MakeButton(this, QStringLiteral("Main menu"), 10, 98, 75, 25,
                       QStringLiteral("Return to main menu"));
  Button1 = MakeButton(this, QStringLiteral("Quit"), 110, 98);
  odAOpenPicture.request.preview = true;
  odAOpenPicture.request.filter = QStringLiteral(
      "JPEG,GIF,PNG (*.jpg;*.jpeg;*.gif;*.png)|*.jpeg;*.jpg;*.gif;*.png|Others "
      "(*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Enhanced "
      "Metafiles (*.emf)|*.emf|Gifs (*.gif)|*.gif|Icons (*.ico)|*.ico|JPEGs "
      "(*.jpeg;*.jpg)|*.jpeg;*.jpg|PNG (*.png)|*.png|Metafiles (*.wmf)|*.wmf");
  connect(buASelectFile, &QPushButton::clicked, this, &TfoAImageSize::buASelectFileClick);
  connect(buAMenu, &QPushButton::clicked, this, &TfoAImageSize::buAMenuClick);
  connect(Button1, &QPushButton::clicked, this, &TfoAImageSize::Button1Click);
}

TfoAImageSize::~TfoAImageSize() {
  // The global is cleared only when it names this window, so destroying another instance leaves it
  // pointing at the live one.
  if (foAImageSize == this) foAImageSize = nullptr;
}

void TfoAImageSize::buASelectFileClick() {
  RunGuarded(this, [this] {
    // Both fields are cleared first, so a cancelled dialog or an unreadable size leaves them
    // empty.
    edAWidth->clear();
    edAHeight->clear();
    if (!odAOpenPicture.Execute()) return;
    const QString path = odAOpenPicture.fileName;
    edAFilename->setText(QDir::toNativeSeparators(path));
    bool hasDot = false;
    const QString extension = LowerExtension(path, &hasDot);
    // A name without a dot has no extension to choose a reader by: the path stays shown and no
    // message appears.
    if (!hasDot) return;
    ImageSize size;
    // When no reader matches the extension, size keeps its default value and goes straight to the
    // Found test.
    if (const SizeReader reader = SizeReaderForExtension(extension)) {
      try {
        size = reader(path);
      } catch (const ImageError& e) {
        throw ImageError(
            QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(path), e.Message()));
      }
    }
    if (size.Found()) {
      edAWidth->setText(QString::number(size.width));
      edAHeight->setText(QString::number(size.height));
    } else {
      ShowMessage(this, QDir::toNativeSeparators(path),
                  QStringLiteral("Image cannot be determined"));
    }
  });
}

void TfoAImageSize::buAMenuClick() { SwitchTo(WindowId::Start); }

void TfoAImageSize::Button1Click() { Terminate(); }
