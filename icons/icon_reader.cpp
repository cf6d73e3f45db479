/*
 * Maps a file into memory and hands the mapped bytes to OpenIconContainer; Count and Icon then
 * answer from that container. Any failure while opening leaves the container null, so the reader
 * counts 0 and gives no icons. The two free functions build a fresh reader for each call.
 */
#include "icons/icon_reader.h"

#include <QFile>
#include <QFileInfo>

#include "icons/icon_image.h"
#include "icons/icon_resources.h"

namespace icons {

struct IconFileReader::Impl {
  QFile file;
  // Declared after file, so it is destroyed first; the spans it holds point into the file's
  // mapping.
  std::unique_ptr<IconContainer> container;
};

IconFileReader::IconFileReader(const QString& path) : impl_(std::make_unique<Impl>()) {
  // Only plain files: opening a pipe or a device named like a program would block or
  // read forever.
  if (!QFileInfo(path).isFile()) return;
  impl_->file.setFileName(path);
  // An empty file or one that cannot be opened stops here with no container.
  if (!impl_->file.open(QIODevice::ReadOnly) || impl_->file.size() == 0) return;
  const uchar* mapped = impl_->file.map(0, impl_->file.size());
  if (!mapped) return;
  impl_->container = OpenIconContainer(Bytes(mapped, std::size_t(impl_->file.size())));
}

IconFileReader::~IconFileReader() = default;

int IconFileReader::Count() const { return impl_->container ? impl_->container->GroupCount() : 0; }

std::optional<QImage> IconFileReader::Icon(int index) const {
  if (!impl_->container) return std::nullopt;
  return IconAt32(impl_->container->Group(index));
}

}  // namespace icons

// Each call opens and maps the file again.
int CountFileIcons(const QString& path) { return icons::IconFileReader(path).Count(); }

QImage ExtractFileIcon(int index, const QString& path) {
  if (auto icon = icons::IconFileReader(path).Icon(index)) return *icon;
  throw IconExtractionError(QStringLiteral("No icon %1 in %2").arg(index).arg(path).toStdString());
}
