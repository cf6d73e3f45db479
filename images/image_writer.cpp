#include "images/image_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <new>
#include <system_error>
#include <thread>

#include "images/bmp_codec.h"
#include "images/jpeg_codec.h"
#include "images/output_name.h"
#include "images/picture.h"
#include "platform/new_file.h"

namespace {

WriteResult Failed(const QString& reason) { return {false, reason}; }

void WritePng(const QImage& picture, QIODevice& out) {
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
    throw ImageError(QStringLiteral("The picture is empty."));
  QImageWriter writer(&out, "png");
  if (!writer.write(picture))
    throw WriteError(
        QStringLiteral("The file could not be written: %1.").arg(writer.errorString()));
}

// Runs the writing, turning the output's failures into a reason; other failures (of the
// input being converted) go on to the caller.
WriteResult Run(const std::function<void(QIODevice&)>& write, QIODevice& out) {
  try {
    write(out);
  } catch (const WriteError& e) {
    return Failed(e.Message());
  } catch (const std::bad_alloc&) {
    return Failed(QStringLiteral("There is not enough memory to write the picture."));
  }
  return {};
}

// As WhyNotCreatable; the folder is not looked at again when it is `knownFolder`, which
// becomes the folder once it is found fit.
QString WhyNotCreatableIn(const QString& path, QString& knownFolder) {
  const QFileInfo target(path);
  if (target.isDir()) return QStringLiteral("There is a folder of that name.");
  const QFileInfo folder(target.absolutePath());
  if (folder.filePath() == knownFolder) return {};
  if (!folder.exists())
    return QStringLiteral("The folder %1 does not exist.")
        .arg(QDir::toNativeSeparators(folder.filePath()));
  if (!folder.isDir())
    return QStringLiteral("%1 is not a folder.").arg(QDir::toNativeSeparators(folder.filePath()));
  knownFolder = folder.filePath();
  return {};
}

// What is written collects in memory and goes to the new file a megabyte at a time, so a
// small file takes one call of the system. Written straight through: no seek back.
class NewFileDevice : public QIODevice {
 public:
  NewFileDevice(platform::NewFile& file, std::vector<char>& buffer) : file_(file), buffer_(buffer) {
    buffer_.clear();
    open(QIODevice::WriteOnly);
  }
  bool seek(qint64 pos) override { return pos == QIODevice::pos() && QIODevice::seek(pos); }
  [[nodiscard]] bool Flush() {
    if (!file_.Write(buffer_.data(), buffer_.size())) {
      setErrorString(file_.Error());
      return false;
    }
    buffer_.clear();
    return true;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    buffer_.insert(buffer_.end(), data, data + size);
    if (buffer_.size() >= kPiece && !Flush()) return -1;
    return size;
  }

 private:
  static constexpr size_t kPiece = size_t(1) << 20;
  platform::NewFile& file_;
  std::vector<char>& buffer_;
};

// One file of a batch, written under a temporary name beside it.
struct BatchFile {
  QString path, temporary;  // the temporary name once the file is written whole
  WriteResult result;
  std::exception_ptr exception;
  bool Failed() const { return !result || exception; }
};

void WriteTemporary(BatchFile& f, const std::function<void(QIODevice&)>& write,
                    std::vector<char>& buffer, QString& knownFolder) {
  if (const QString why = WhyNotCreatableIn(f.path, knownFolder); !why.isEmpty()) {
    f.result = Failed(why);
    return;
  }
  // A new file of a name nobody else has, made with the permissions of any new file.
  const QString temporary =
      QStringLiteral("%1.%2.part")
          .arg(f.path, QString::number(QRandomGenerator::global()->generate(), 36));
  platform::NewFile file(temporary);
  if (!file.IsOpen()) {
    f.result = Failed(QStringLiteral("It cannot be created: %1.").arg(file.Error()));
    return;
  }
  NewFileDevice device(file, buffer);
  try {
    f.result = Run(write, device);
  } catch (...) {
    f.exception = std::current_exception();
  }
  if (!f.Failed()) {
    const auto unwritten = [](const QString& why) {
      return Failed(QStringLiteral("The file could not be written: %1.").arg(why));
    };
    if (!device.Flush())
      f.result = unwritten(device.errorString());
    else if (!file.Close())
      f.result = unwritten(file.Error());
  }
  (void)file.Close();
  if (f.Failed())
    QFile::remove(temporary);
  else
    f.temporary = temporary;
}

// Threads for a batch: the files are small, so a few are enough to keep the processor
// busy while the file system works.
int BatchThreads(int count) {
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(std::min(cores, 4), 1, std::max(count, 1));
}

}  // namespace

QString WhyNotCreatable(const QString& path) {
  QString notKnown;
  return WhyNotCreatableIn(path, notKnown);
}

ImageFileFormat FormatForName(const QString& path) {
  const QString extension = LowerExtension(path);
  if (extension == QLatin1String("png")) return ImageFileFormat::Png;
  if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
    return ImageFileFormat::Jpeg;
  return ImageFileFormat::Bmp;
}

void EncodeImage(const QImage& picture, ImageFileFormat format, QIODevice& out) {
  switch (format) {
    case ImageFileFormat::Png: return WritePng(picture, out);
    case ImageFileFormat::Jpeg: return EncodeJpeg(picture, out);
    case ImageFileFormat::Bmp: return WriteBmp(picture, out);
  }
}

WriteResult WriteFileWith(const QString& path, const std::function<void(QIODevice&)>& write) {
  if (const QString why = WhyNotCreatable(path); !why.isEmpty()) return Failed(why);
  const QFileInfo target(path);

  // A device or pipe cannot be replaced by a renamed file: write into it.
  if (target.exists() && !target.isFile()) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly))
      return Failed(
          QStringLiteral("It cannot be opened for writing: %1.").arg(device.errorString()));
    WriteResult result = Run(write, device);
    if (result && !device.flush())
      return Failed(QStringLiteral("The file could not be written: %1.").arg(device.errorString()));
    return result;
  }

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return Failed(QStringLiteral("It cannot be created: %1.").arg(file.errorString()));
  WriteResult result;
  try {
    result = Run(write, file);
  } catch (...) {
    file.cancelWriting();
    throw;
  }
  if (!result) {
    file.cancelWriting();
    return result;
  }
  if (!file.commit())
    return Failed(QStringLiteral("The file could not be written: %1.").arg(file.errorString()));
  return {};
}

WriteResult WriteImageFile(const QImage& picture, const QString& path) {
  const ImageFileFormat format = FormatForName(path);
  return WriteFileWith(path, [&](QIODevice& out) {
    try {
      EncodeImage(picture, format, out);
    } catch (const WriteError&) {
      throw;
    } catch (const ImageError& e) {  // a picture this format cannot hold
      throw WriteError(e.Message());
    }
  });
}

FileBatch::~FileBatch() { Discard(); }

void FileBatch::Discard() {
  for (const Pending& p : pending_) QFile::remove(p.temporary);
  pending_.clear();
}

FileBatch::Outcome FileBatch::Add(int count, const std::function<QString(int)>& path,
                                  const std::function<void(int, QIODevice&)>& write) {
  std::vector<BatchFile> files(size_t(std::max(count, 0)));
  std::atomic<int> next{0};
  std::atomic<int> firstFailed{count};  // no file after it needs writing
  auto work = [&] {
    std::vector<char> buffer;
    QString knownFolder;
    for (int i; (i = next++) < firstFailed.load();) {
      BatchFile& f = files[size_t(i)];
      try {
        f.path = path(i);
        WriteTemporary(
            f, [&](QIODevice& out) { write(i, out); }, buffer, knownFolder);
      } catch (...) {
        f.exception = std::current_exception();
      }
      if (!f.Failed()) continue;
      for (int seen = firstFailed.load();
           i < seen && !firstFailed.compare_exchange_weak(seen, i);) {
      }
      return;
    }
  };
  std::vector<std::thread> helpers;
  try {
    for (int t = 1; t < BatchThreads(count); ++t) helpers.emplace_back(work);
  } catch (const std::system_error&) {  // no more threads: fewer do the work
  }
  work();
  for (std::thread& helper : helpers) helper.join();

  // Every file before the first failure is written; any after it is not wanted.
  const int failed = firstFailed.load();
  for (int i = 0; i < count; ++i) {
    const BatchFile& f = files[size_t(i)];
    if (i < failed)
      pending_.push_back({f.temporary, f.path});
    else if (!f.temporary.isEmpty())
      QFile::remove(f.temporary);
  }
  if (failed == count) return {};
  const BatchFile& f = files[size_t(failed)];
  if (f.exception) std::rethrow_exception(f.exception);
  return {failed, f.result.reason};
}

WriteResult FileBatch::Commit() {
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (const QString why = platform::ReplaceFile(pending_[i].temporary, pending_[i].path);
        !why.isEmpty()) {
      pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(i));
      Discard();
      return Failed(QStringLiteral("It cannot be put in place: %1.").arg(why));
    }
  }
  pending_.clear();
  return {};
}
