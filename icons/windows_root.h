#pragma once
// Where the system icon file list looks on Linux: the files of a Windows installation live
// in the drive_c folder of a Wine prefix, with names whose case may differ from the
// Windows paths the list gives.
#include <QString>

namespace icons {

// The drive_c folder of the Wine prefix (WINEPREFIX, else ~/.wine) when there is one,
// otherwise the root folder; always ending in a separator.
QString FindWindowsRoot();

// The file a Windows path ("Windows\System\Shell32.dll") names under the root, matching
// each name without regard to case; "Windows\System\" falls back to "windows/system32/",
// where Wine keeps those files. When nothing matches, the path joined to the root as it is.
QString ResolveUnderRoot(const QString& root, const QString& windowsPath);

}  // namespace icons
