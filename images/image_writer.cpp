#include "images/image_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <functional>
#include <new>

#include "images/bmp_codec.h"
#include "images/jpeg_codec.h"
#include "images/output_name.h"
#include "images/picture.h"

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
WriteResult Run(const std::function<void(QIODevice&)>& write, QFileDevice& out) {
  try {
    write(out);
  } catch (const WriteError& e) {
    return Failed(e.Message());
  } catch (const std::bad_alloc&) {
    return Failed(QStringLiteral("There is not enough memory to write the picture."));
  }
  return {};
}

}  // namespace

QString WhyNotCreatable(const QString& path) {
  const QFileInfo target(path);
  if (target.isDir()) return QStringLiteral("There is a folder of that name.");
  const QFileInfo folder(target.absolutePath());
  if (!folder.exists())
    return QStringLiteral("The folder %1 does not exist.")
        .arg(QDir::toNativeSeparators(folder.filePath()));
  if (!folder.isDir())
    return QStringLiteral("%1 is not a folder.").arg(QDir::toNativeSeparators(folder.filePath()));
  return {};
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
