#pragma once
// The one image writer behind every save of the program: screen copies, icon buttons,
// buttons, converted pictures and chopped segments.
//
// Promises to callers:
//  - The format follows the file's own name, in any case: ".png" PNG, ".jpg" and ".jpeg"
//    JPEG at the program's settings (quality 90, baseline, colour), anything else BMP
//    (24 bits, bottom-up, info header; 8 bits with its colour table for a
//    Format_Indexed8 picture). A file's name never lies about its contents.
//  - PNG keeps an alpha channel when the picture has one; JPEG and BMP lay transparency
//    over white.
//  - The file appears whole or not at all: it is written under a temporary name beside it
//    and renamed over any earlier file only once complete, so a failure leaves an earlier
//    file of that name as it was. (A device such as /dev/full is written in place, since it
//    cannot be replaced.)
//  - Failure is returned as a sentence that says why (the folder does not exist, no
//    permission, a folder of that name, the disk is full), never thrown and never silent.
#include <QIODevice>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

enum class ImageFileFormat { Bmp, Png, Jpeg };

ImageFileFormat FormatForName(const QString& path);

// Encodes the picture in the format onto a device. Throws ImageError.
void EncodeImage(const QImage& picture, ImageFileFormat format, QIODevice& out);

struct WriteResult {
  bool ok = true;
  QString reason;  // why the file was not written, when !ok
  explicit operator bool() const { return ok; }
};

// Why a file cannot be created at `path`, as far as the file system tells beforehand (a
// folder of that name, a missing folder); empty when nothing speaks against it.
QString WhyNotCreatable(const QString& path);

[[nodiscard]] WriteResult WriteImageFile(const QImage& picture, const QString& path);

// The same whole-or-nothing writing for any content: `write` fills the device, throwing
// WriteError when the device fails, which comes back as the reason. Any other exception
// (a fault of what is being converted) removes the partial file and goes on to the caller.
[[nodiscard]] WriteResult WriteFileWith(const QString& path,
                                        const std::function<void(QIODevice&)>& write);

// Many files written as one batch, each whole or not at all as with WriteFileWith: each is
// written under a temporary name beside it, and Commit puts them all in place. Unlike
// WriteFileWith, a file is not synced to the disk on its own before it goes in place: for
// hundreds of small files (a chopped picture's segments) those syncs cost seconds, many
// times the writing itself. What was added and not committed is removed when the batch ends.
class FileBatch {
 public:
  FileBatch() = default;
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;
  ~FileBatch();

  struct Outcome {
    int failed = -1;  // the index of the file that failed, if one did
    QString reason;   // why
    explicit operator bool() const { return failed < 0; }
  };
  // Writes files 0 to count - 1, file i to path(i) through write(i, device), on a few
  // threads at once; `path` and `write` are called from several threads. The outcome is
  // that of writing them one after another in order: at the first file that fails, the
  // files before it are added, none after it is, and its index comes back with the reason.
  // An exception from `write` other than WriteError goes on to the caller as with
  // WriteFileWith (the first in order, if several throw).
  [[nodiscard]] Outcome Add(int count, const std::function<QString(int)>& path,
                            const std::function<void(int, QIODevice&)>& write);
  // Puts every file added since the last commit in place, replacing earlier files of their
  // names; at a failure the files not yet in place are removed.
  [[nodiscard]] WriteResult Commit();

 private:
  struct Pending {
    QString temporary, path;
  };
  void Discard();
  std::vector<Pending> pending_;
};
