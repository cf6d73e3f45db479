#pragma once
// The rules the saves of the program apply to a chosen path. Every rule looks at the file's
// own name only, never at the folders above it: dots in folder names (~/.local/share,
// photos.2024) are common and say nothing about the file.
#include <QString>

// The file's own name: what follows the last separator ('/' and, on every platform, '\\',
// so that a Windows path given as text splits the same way).
QString FileNameOf(const QString& path);

// The extension of the file's own name: what follows its last dot, in lower case, without
// the dot. Empty when the name has no dot or ends in one; hasDot tells the two apart.
QString LowerExtension(const QString& path, bool* hasDot = nullptr);

// The path without the extension of its file name and its dot (folder included).
QString PathWithoutExtension(const QString& path);

// The output extension rule of the icon, button and screen copy saves: a name is accepted
// when it has a dot and at most four characters follow its first dot.
bool ExtensionRuleAccepts(const QString& path);

// The converter's rule: at most one dot in the file's name.
bool HasAtMostOneDot(const QString& path);
