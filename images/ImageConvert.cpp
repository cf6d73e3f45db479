/*
 * Builds the converter window's buttons and file dialogs. Each conversion click runs inside
 * RunGuarded as a chain: an input dialog, an output dialog, a check of the output name, then
 * Convert. Convert turns failures into ImageError with the file named, and it reports a damaged
 * input only after the output was written.
 */
#include "images/ImageConvert.h"

#include <QDir>
#include <functional>

#include "images/image_conversion.h"
#include "images/output_name.h"
#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

TfoBConvertImage* foBConvertImage = nullptr;

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Runs a conversion; an unreadable input or a failed write ends the click with the error
// box, naming the file; a damaged input is converted as far as it goes, and said so.
void Convert(QWidget* owner, const QString& in, const QString& out,
             const std::function<Conversion(const QString&, const QString&)>& convert) {
  Conversion result;
  try {
    // An ImageError from the conversion is thrown again with the input path on the first line and
    // the original message after a blank line.
    result = convert(in, out);
  } catch (const ImageError& e) {
    throw ImageError(QStringLiteral("%1\n\n%2").arg(Native(in), e.Message()));
  }
  // A write that did not happen is an error even without an exception. The reason is shown, and
  // the message tells the user that an earlier file of that name is unchanged.
  if (!result.written)
    throw ImageError(
        QStringLiteral("%1 was not written.\n\n%2\nAny earlier file of that name is unchanged.")
            .arg(Native(out), result.written.reason));
  // Damage is only a notice: the file was written, so after the message box the click ends
  // normally.
  if (result.damaged)
    ShowMessage(
        owner,
        QStringLiteral(
            "Part of the picture in %1 was damaged or missing: %2 holds what could be read.\n\n%3")
            .arg(Native(in), Native(out), result.damage),
        QStringLiteral("Damaged picture"));
}

}  // namespace

bool CheckOutputName(const QString& path, QWidget* owner) {
  // For example, "photo.jpg" passes, while "photo.v2.jpg" brings up the box with the path as its
  // text.
  if (HasAtMostOneDot(path)) return true;
  ShowMessage(owner, Native(path), QStringLiteral("Invalid file name"));
  return false;
}

TfoBConvertImage::TfoBConvertImage() : Form(QStringLiteral("Image file converter"), 197, 228) {
  RegisterWindow(WindowId::ConvertImage, this);
  buBBMPtoJPEG = MakeButton(this, QStringLiteral("BMP to JPEG"), 24, 16, 100, 25,
                            QStringLiteral("Convert bitmap BMP file to JPEG file"));
  buBJPEGtoBMP = MakeButton(this, QStringLiteral("JPEG to BMP"), 24, 56, 100, 25,
                            QStringLiteral("Convert JPEG image to BMP bitmap format"));
  buBMenu = MakeButton(this, QStringLiteral("Menu"), 24, 126, 75, 25,
                       QStringLiteral("Return to main menu"));
  buBQuit = MakeButton(this, QStringLiteral("Quit"), 24, 164);
  odBInBMP.request.title = QStringLiteral("Open input bitmap BMP file");
  odBInBMP.request.defaultExt = QStringLiteral(".bmp");
  // Filter strings are label and pattern pairs, separated by '|'.
  odBInBMP.request.filter = QStringLiteral("Bitmap (*.bmp)|*.bmp");
  odBOutJPEG.request.title = QStringLiteral("File for created JPEG image");
  odBOutJPEG.request.defaultExt = QStringLiteral("jpg");
  odBOutJPEG.request.filter = QStringLiteral("JPG (*.jpg)|*.jpg");
  // Only the JPEG output dialog is set to ask before an existing file is replaced.
  odBOutJPEG.request.overwritePrompt = true;
  odBInJPEG.request.title = QStringLiteral("Open input JPEG file");
  odBInJPEG.request.defaultExt = QStringLiteral("jpg");
  odBInJPEG.request.filter = QStringLiteral("JPEG (*.jpg)|*.jpg|JPEG (*.jpeg)|*.jpeg");
  odBOutBMP.request.title = QStringLiteral("File for created bitmap BMP image");
  odBOutBMP.request.defaultExt = QStringLiteral("bmp");
  connect(buBBMPtoJPEG, &QPushButton::clicked, this, &TfoBConvertImage::buBBMPtoJPEGClick);
  connect(buBJPEGtoBMP, &QPushButton::clicked, this, &TfoBConvertImage::buBJPEGtoBMPClick);
  connect(buBMenu, &QPushButton::clicked, this, &TfoBConvertImage::buBMenuClick);
  connect(buBQuit, &QPushButton::clicked, this, &TfoBConvertImage::buBQuitClick);
}

TfoBConvertImage::~TfoBConvertImage() {
  if (foBConvertImage == this) foBConvertImage = nullptr;
}

void TfoBConvertImage::buBBMPtoJPEGClick() {
  RunGuarded(this, [this] {
    // Cancelling either dialog ends the click with nothing done. Because of the short circuit, the
    // output dialog opens only after an input was chosen.
    if (!odBInBMP.Execute() || !odBOutJPEG.Execute()) return;
    if (!CheckOutputName(odBOutJPEG.fileName, this)) return;
    Convert(this, odBInBMP.fileName, odBOutJPEG.fileName, ConvertBmpToJpeg);
  });
}

void TfoBConvertImage::buBJPEGtoBMPClick() {
  RunGuarded(this, [this] {
    if (!odBInJPEG.Execute() || !odBOutBMP.Execute()) return;
    if (!CheckOutputName(odBOutBMP.fileName, this)) return;
    // A screen of 8 bits or fewer a pixel gets a BMP of at most 236 colours.
    const bool palette = platform::screen().BitsPerPixel() <= 8;
    Convert(this, odBInJPEG.fileName, odBOutBMP.fileName,
            [palette](const QString& in, const QString& out) {
              return ConvertJpegToBmp(in, out, palette);
            });
  });
}

void TfoBConvertImage::buBMenuClick() { SwitchTo(WindowId::Start); }

void TfoBConvertImage::buBQuitClick() { Terminate(); }
