// Where the system icon file list looks on Linux.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "icons/windows_root.h"

namespace {

// Restores one environment variable when the guard goes out of scope, so a test may change it
// freely; had_ tells a variable that was unset from one set to an empty value, which qgetenv alone
// cannot.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {}
  ~EnvironmentGuard() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// Creates an empty file, making its parent folders first; a failed ASSERT ends only this helper,
// not the calling test.
void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(WindowsRoot, IsTheWinePrefixDriveWhereThereIsOneElseTheRoot) {
  // Both guards are built before any change, so each variable gets its earlier value back when the
  // test ends.
  EnvironmentGuard prefix("WINEPREFIX"), home("HOME");
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("prefix/drive_c");
  QDir(dir.path()).mkpath("home/.wine/drive_c");

  qputenv("WINEPREFIX", dir.filePath("prefix").toLocal8Bit());
  qputenv("HOME", dir.filePath("home").toLocal8Bit());
  EXPECT_EQ(icons::FindWindowsRoot(), QDir::toNativeSeparators(dir.filePath("prefix/drive_c/")));
  // Without WINEPREFIX the .wine folder under HOME is used, and pointing HOME at a folder that
  // does not exist leaves only the filesystem root.
  qunsetenv("WINEPREFIX");
  EXPECT_EQ(icons::FindWindowsRoot(),
            QDir::toNativeSeparators(dir.filePath("home/.wine/drive_c/")));
  qputenv("HOME", dir.filePath("nobody").toLocal8Bit());
  EXPECT_EQ(icons::FindWindowsRoot(), QDir::toNativeSeparators(QDir::rootPath()));
}

TEST(WindowsRoot, EntriesResolveWithoutRegardToCase) {
  QTemporaryDir dir;
  const QString root = dir.path() + "/";
  Touch(root + "windows/moricons.dll");
  Touch(root + "windows/system32/shell32.dll");
  Touch(root + "windows/system/iconlib.dll");
  Touch(root + "Program Files/Accessories/mspaint.exe");
  const struct {
    const char *entry, *found;
  } cases[] = {
      {"Windows\\Moricons.dll", "windows/moricons.dll"},
      {"Windows\\System\\Iconlib.dll", "windows/system/iconlib.dll"},
      {"Windows\\System\\Shell32.dll", "windows/system32/shell32.dll"},  // where Wine keeps it
      {"Program Files\\Accessories\\Mspaint.exe", "Program Files/Accessories/mspaint.exe"},
      {"Windows\\System\\Main.cpl", "Windows/System/Main.cpl"},  // not there: the path as it is
  };
  // Entries use backslashes and other letter case than the files on disk; shell32.dll is found in
  // system32 though the entry says System, and an entry with no file comes back as given, with
  // slashes for separators.
  for (const auto& c : cases)
    EXPECT_EQ(icons::ResolveUnderRoot(root, c.entry), QDir::toNativeSeparators(root + c.found))
        << c.entry;
}

}  // namespace
