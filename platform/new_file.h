#pragma once
// The two file operations behind the program's batches of many small files, done with the
// system's own calls where it has them (POSIX, Linux) and through Qt and the standard
// library elsewhere. Errors come back as the system's own words ("No space left on
// device"), as Qt's file classes give them.
#include <QString>
#include <cstddef>
#include <memory>

namespace platform {

// A file created new, never an existing one of that name, and written straight through:
// each Write is one call of the system (no buffer of its own).
class NewFile {
 public:
  explicit NewFile(const QString& path);  // IsOpen() tells whether it was created
  ~NewFile();                             // closes it; the file stays
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  bool IsOpen() const;
  [[nodiscard]] bool Write(const char* data, size_t size);  // all of it, or false
  [[nodiscard]] bool Close();
  // Why the last step failed.
  const QString& Error() const { return error_; }

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  QString error_;
};

// Puts the file `from` in place of `to` (a name in the same folder), replacing any file
// there at once: at no moment is there no file of that name, and on failure both stay as
// they were. Where the system can, the earlier file is swapped out and removed rather than
// renamed over, which spares the flush some file systems (ext4) start for every file
// renamed over another. Returns why it failed, or an empty string.
QString ReplaceFile(const QString& from, const QString& to);

}  // namespace platform
