#pragma once
// The icon file search: the plain files of one folder whose names end in dll, exe, icl,
// ico or cpl, with the number of icons each holds.
#include <QString>
#include <vector>

namespace icons {

struct FoundIconFile {
  QString name;  // without folder
  int count = 0;
};

// The last three characters of the name, in lower case, are one of the five endings; the
// dot plays no part, so "iconsdll" counts too.
bool HasIconFileEnding(const QString& name);

// The files of the folder (not its sub-folders, hidden files, devices or pipes) that have
// an icon file ending and hold at least one icon, in the order of their names. A folder
// that cannot be read gives none. Files are counted one at a time, so memory does not
// grow with their sizes.
std::vector<FoundIconFile> FindIconFiles(const QString& folder);

// The result list's line: the count padded on the left to four characters, two blanks,
// the name ("  12  moricons.dll").
QString FoundFileEntry(const FoundIconFile& file);

}  // namespace icons
