#pragma once
// The icons of program files (.exe, .dll, .cpl: PE32 and PE32+), 16-bit modules and icon
// libraries (.icl) and icon files (.ico), as the icon window and the icon file search see
// them. A file is mapped, not read: counting touches only its headers and resource
// directories, and an extraction only the chosen image besides.
#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

namespace icons {

// An open file with icons. A file that cannot be opened, or that holds none, counts 0.
class IconFileReader {
 public:
  explicit IconFileReader(const QString& path);
  ~IconFileReader();
  IconFileReader(const IconFileReader&) = delete;
  IconFileReader& operator=(const IconFileReader&) = delete;

  // The number of icon groups of a module, 1 for an icon file, 0 for anything else.
  int Count() const;
  // The icon at that zero-based index at 32 x 32 (Format_ARGB32); nothing when the index
  // is out of range or the icon is damaged.
  std::optional<QImage> Icon(int index) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace icons

class IconExtractionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The count the shell reports for index -1: icon groups of a module, 1 for an icon file,
// 0 for anything else, for a file that cannot be read and for a damaged one.
int CountFileIcons(const QString& path);
// The icon at that zero-based index at 32 x 32. Throws IconExtractionError when there is
// none to give; the icon window then skips that index.
QImage ExtractFileIcon(int index, const QString& path);
