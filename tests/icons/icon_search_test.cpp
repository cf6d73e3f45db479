// The icon file search of one folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "icon_test_tools.h"
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include "icons/icon_search.h"

using namespace icon_test;

namespace {

// A failed copy fails the test but, as an ASSERT inside a helper, only returns from Copy, so the
// calling test carries on.
void Copy(const QString& fixture, const QString& to) {
  ASSERT_TRUE(QFile::copy(DataFile(fixture), to)) << to.toStdString();
}

TEST(IconSearch, ListsThePlainFilesWithIconsAndTheirCounts) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  Copy("modules64.dll", d.filePath("shell32.dll"));
  Copy("modules32.exe", d.filePath("SHELL.EXE"));  // upper-case endings match
  Copy("library.icl", d.filePath("iconsdll"));     // the dot plays no part
  Copy("alpha.ico", d.filePath("a.ico"));
  Copy("alpha.ico", d.filePath(".hidden.ico"));    // hidden files are passed over
  Copy("modules64.dll", d.filePath("notes.txt"));  // a wrong ending, whatever it holds
  QFile text(d.filePath("readme.dll"));            // no icons
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("text");
  text.close();
  d.mkpath("pics.dll");                                 // folders are not listed
  Copy("alpha.ico", d.filePath("pics.dll/inner.ico"));  // nor entered
#ifdef Q_OS_UNIX
  // A named pipe with a matching ending: the search must neither list it nor open it, or the test
  // would hang.
  ASSERT_EQ(mkfifo(d.filePath("pipe.dll").toLocal8Bit().constData(), 0600),
            0);  // opening it would block
#endif

  std::vector<QString> entries;
  for (const auto& f : icons::FindIconFiles(dir.path()))
    entries.push_back(icons::FoundFileEntry(f));
  // Counts are right-aligned in four columns, then two spaces. The order ignores case: "a.ico"
  // comes before "SHELL.EXE", and "SHELL.EXE" before "shell32.dll" because '.' sorts before '3'.
  const std::vector<QString> expected = {"   1  a.ico", "   5  iconsdll", "   7  SHELL.EXE",
                                         "   7  shell32.dll"};
  EXPECT_EQ(entries, expected);
}

TEST(IconSearch, EndingsAndEntries) {
  // Only the last letters are compared, without the dot, so "iconsdll" and a bare "dll" qualify,
  // while "ll" is too short.
  for (const char* name :
       {"x.dll", "X.DLL", "a.Exe", "lib.icl", "i.ico", "c.cpl", "iconsdll", "dll"})
    EXPECT_TRUE(icons::HasIconFileEnding(name)) << name;
  for (const char* name : {"x.dl", "x.dll.bak", "x.png", "", "ll"})
    EXPECT_FALSE(icons::HasIconFileEnding(name)) << name;
  EXPECT_EQ(icons::FoundFileEntry({"moricons.dll", 12}), "  12  moricons.dll");
  // A count wider than four digits is not cut; the two spaces still follow.
  EXPECT_EQ(icons::FoundFileEntry({"big.dll", 12345}), "12345  big.dll");
}

TEST(IconSearch, AFolderThatCannotBeReadFindsNothing) {
  // A missing folder and an empty one both give an empty list, not an error.
  EXPECT_TRUE(icons::FindIconFiles("/no/such/folder").empty());
  QTemporaryDir dir;
  EXPECT_TRUE(icons::FindIconFiles(dir.path()).empty());
}

}  // namespace
