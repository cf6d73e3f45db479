/*
 * Flushes written files to disk: on Linux, one syncfs through the first file's descriptor;
 * elsewhere, an fsync or _commit for each file.
 */
#include "platform/file_sync.h"

#include <QFile>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace platform {

bool SyncFiles(const QStringList& paths) {
  if (paths.isEmpty()) return true;
#if defined(Q_OS_LINUX)
  // The files of one save lie in one folder, so on one file system.
  const int fd = ::open(QFile::encodeName(paths.first()).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // syncfs flushes the whole file system that holds the file, not just that file.
  const bool ok = ::syncfs(fd) == 0;
  ::close(fd);
  return ok;
#else
  bool ok = true;
  for (const QString& path : paths) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
      ok = false;
      continue;
    }
#if defined(Q_OS_WIN)
    // The sync runs before "&& ok", so an earlier failure does not stop later files from being
    // synced.
    ok = ::_commit(file.handle()) == 0 && ok;
#else
    ok = ::fsync(file.handle()) == 0 && ok;
#endif
  }
  return ok;
#endif
}

}  // namespace platform
