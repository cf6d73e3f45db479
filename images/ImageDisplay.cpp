/*
 * Lets the user pick image files, describes each one, builds a single HTML page showing them all
 * and opens it with the system's document handler. The page is written beside the program or, when
 * that fails, into the user's cache folder. PageExists and PagePath remember the page, so that
 * returning to the menu, quitting or closing asks whether to keep it.
 */
#include "images/ImageDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "images/image_page.h"
#include "images/picture.h"
#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;

TfoCShowImages* foCShowImages = nullptr;

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Writes the page whole, or not at all.
bool WritePage(const QString& path, const QByteArray& page) {
  // The folder is made first because the cache location may not exist yet. A failed mkpath shows
  // up as a failed open.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a short write
  // or an error leaves any earlier page in place.
  return file.open(QIODevice::WriteOnly) && file.write(page) == page.size() && file.commit();
}

}  // namespace

TfoCShowImages::TfoCShowImages() : Form(QStringLiteral("Display JPEG and GIF images"), 284, 106) {
  RegisterWindow(WindowId::ShowImages, this);
  buCSelectFiles = MakeButton(this, QStringLiteral("Select files"), 8, 32, 75, 25,
                              QStringLiteral("Select image files to display"));
  buCMainMEnu = MakeButton(this, QStringLiteral("Main menu"), 96, 32, 75, 25);
  buCQuit = MakeButton(this, QStringLiteral("Quit"), 184, 32);
  odCInFiles.request.title = QStringLiteral("Select image files to display");
  odCInFiles.request.filter = QStringLiteral(
      "All images (*.jpg, *.jpeg, *.gif, *.png)|*.jpg;*.jpeg;*.gif;*.png|JPEG's "
      "(*.jpg,*.jpeg)|*.jpg;*.jpeg|GIF's (*.gif)|*.gif|PNG's (*.png)|*.png");
  odCInFiles.request.defaultExt = QStringLiteral("jpg");
  odCInFiles.request.multiSelect = true;
  // The page name is fixed, so each selection replaces the page written by the one before it.
  PageName = QStringLiteral("TessaryImages.htm");
  ProgramFolder = QCoreApplication::applicationDirPath();
  CacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  connect(buCSelectFiles, &QPushButton::clicked, this, &TfoCShowImages::buCSelectFilesClick);
  connect(buCMainMEnu, &QPushButton::clicked, this, &TfoCShowImages::buCMainMEnuClick);
  connect(buCQuit, &QPushButton::clicked, this, &TfoCShowImages::buCQuitClick);
}

TfoCShowImages::~TfoCShowImages() {
  if (foCShowImages == this) foCShowImages = nullptr;
}

void TfoCShowImages::buCSelectFilesClick() {
  RunGuarded(this, [this] {
    if (!odCInFiles.Execute()) return;
    // An accepted dialog with no files is reported instead of producing an empty page.
    if (odCInFiles.files.isEmpty()) {
      ShowMessage(this, QStringLiteral("No images to display"),
                  QStringLiteral("No images selected"));
      return;
    }
    // The whole page is made before anything is written, so an unreadable image leaves
    // any earlier page as it was.
    QList<PageImage> images;
    for (const QString& path : odCInFiles.files) {
      try {
        images << DescribeImage(path);
      } catch (const ImageError& e) {
        // The failing image's path goes on the first line of the error, and the click ends for all
        // the selected files.
        throw ImageError(QStringLiteral("%1\n\n%2").arg(Native(path), e.Message()));
      }
    }
    // Only the first selected file gives the folder passed to the page, whichever folders the
    // others are in.
    const QByteArray page = ImagePage(Native(PageFolder(odCInFiles.files.first())), images);
    PagePath = QDir(ProgramFolder).filePath(PageName);
    if (!WritePage(PagePath, page)) {
      // PagePath keeps the last place tried, so when both writes fail the message names the cache
      // path.
      PagePath = QDir(CacheFolder).filePath(PageName);
      if (!WritePage(PagePath, page)) {
        ShowMessage(this, QStringLiteral("Cannot create temporary file ") + Native(PagePath),
                    QStringLiteral("No images selected"));
        return;
      }
    }
    // Set only after a successful write, so CheckDelete never asks about a page that was not
    // written.
    PageExists = true;
    shell().OpenDocument(PagePath);  // a viewer that fails to open is not reported
  });
}

void TfoCShowImages::CheckDelete() {
  if (!PageExists) return;
  // Answering No removes the page, and Yes keeps it. In both cases the flag is then cleared, so
  // the same page is never asked about twice.
  if (ShowMessage(
          this, QStringLiteral("Save temporary file ") + Native(PagePath) + QStringLiteral(" ?"),
          QStringLiteral("Save temporary file ?"), MessageButtons::YesNo) == MessageResult::No)
    QFile::remove(PagePath);
  PageExists = false;
}

void TfoCShowImages::buCMainMEnuClick() {
  CheckDelete();
  SwitchTo(WindowId::Start);
}

void TfoCShowImages::buCQuitClick() {
  CheckDelete();
  Terminate();
}

void TfoCShowImages::FormClose() {
  // Closing the window ends the whole program, after the same question the buttons ask.
  CheckDelete();
  Terminate();
}
