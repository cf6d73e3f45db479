#pragma once
// Making written files durable: the one place that asks the operating system for it.
#include <QString>
#include <QStringList>

namespace platform {

// Forces the files' contents onto the disk before they are renamed into place. Where the
// system can sync a whole file system at once (Linux), one call covers every file on it,
// which for hundreds of small files costs one disk flush instead of hundreds. False when
// the system reports a failure.
bool SyncFiles(const QStringList& paths);

}  // namespace platform
