/*
 * Creates a file that must not exist yet and writes it straight through, then puts it in place of
 * another name with ReplaceFile. On Unix the handle is a raw descriptor used with POSIX calls;
 * elsewhere it is a QFile opened unbuffered. The expected order is construct, check IsOpen, Write,
 * Close, then ReplaceFile. Each failing step leaves its message in error_ for Error().
 */
#include "platform/new_file.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <utility>
#else
#include <filesystem>
#include <system_error>
#endif

namespace platform {

#ifdef Q_OS_UNIX

namespace {

QString SystemError() { return qt_error_string(errno); }

}  // namespace

struct NewFile::Handle {
  int fd = -1;
};

NewFile::NewFile(const QString& path) : handle_(new Handle) {
  const QByteArray name = QFile::encodeName(path);
  do {
    // O_EXCL with O_CREAT makes the call fail when the name already exists, and O_CLOEXEC keeps
    // the descriptor out of started programs. An open interrupted by a signal (EINTR) is simply
    // tried again.
    handle_->fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (handle_->fd < 0 && errno == EINTR);
  if (handle_->fd < 0) error_ = SystemError();
}

NewFile::~NewFile() { (void)Close(); }

bool NewFile::IsOpen() const { return handle_->fd >= 0; }

bool NewFile::Write(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(handle_->fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    // A write that stores nothing without an error would loop forever, so it is reported as a full
    // device.
    if (written <= 0) {
      error_ = written < 0 ? SystemError() : qt_error_string(ENOSPC);
      return false;
    }
    data += written;
    // Short writes continue from where they stopped: of 10 bytes, 4 written leaves 6, taken from
    // data + 4.
    size -= size_t(written);
  }
  return true;
}

bool NewFile::Close() {
  if (handle_->fd < 0) return true;
  // The descriptor is marked closed before close runs, so a second Close, or the one in the
  // destructor, returns true without closing it again.
  const int fd = std::exchange(handle_->fd, -1);
  if (::close(fd) == 0) return true;  // (no retry on EINTR: the descriptor is gone)
  error_ = SystemError();
  return false;
}

QString ReplaceFile(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
#ifdef RENAME_EXCHANGE
  // The swap needs both names to exist; with no earlier file it fails and the rename below does
  // the work.
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) ==
      0) {
    // `from` now names the earlier file. One that cannot be removed (a folder) is swapped
    // back, and the ordinary rename below decides.
    if (::unlink(source.constData()) == 0 || errno == ENOENT) return {};
    ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE);
  }
  // No earlier file (or a file system that cannot swap): an ordinary rename.
#endif
  // rename replaces an existing target in one step.
  if (::rename(source.constData(), target.constData()) == 0) return {};
  return SystemError();
}

#else  // Windows and the rest: Qt and the standard library.

struct NewFile::Handle {
  QFile file;
};

NewFile::NewFile(const QString& path) : handle_(new Handle) {
  handle_->file.setFileName(path);
  // NewOnly fails when the file already exists, and Unbuffered sends each write to the file at
  // once.
  if (!handle_->file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
    error_ = handle_->file.errorString();
}

NewFile::~NewFile() { (void)Close(); }

bool NewFile::IsOpen() const { return handle_->file.isOpen(); }

bool NewFile::Write(const char* data, size_t size) {
  if (handle_->file.write(data, qint64(size)) == qint64(size)) return true;
  error_ = handle_->file.errorString();
  return false;
}

bool NewFile::Close() {
  if (!handle_->file.isOpen()) return true;
  handle_->file.close();
  // Errors from closing show only in error() afterwards.
  if (handle_->file.error() == QFileDevice::NoError) return true;
  error_ = handle_->file.errorString();
  return false;
}

QString ReplaceFile(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                          std::filesystem::path(to.toStdU16String()), error);
  // An empty string means success.
  return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
}

#endif

}  // namespace platform
