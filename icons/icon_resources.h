#pragma once
// The icon groups held by a program file or an icon file. A module (PE32, PE32+ or a 16-bit
// NE module such as an icon library) holds icon groups as resources: each group is a
// directory of images of several sizes and depths, each image a resource of its own. An
// icon file holds exactly one group.
//
// Only headers and directories are read when a container is opened and counted; the
// images of a group are located when that group is asked for. All input is untrusted:
// a damaged container counts no groups, a damaged group gives no entries.
#include <cstdint>
#include <memory>
#include <vector>

#include "icons/icon_bytes.h"

namespace icons {

// One image of a group, as the group's directory describes it, with its bytes (a DIB
// without file header, or a PNG stream).
struct IconEntry {
  int width = 0;  // pixels; 0 in a directory stands for 256
  int height = 0;
  int depth = 0;  // bits per pixel
  Bytes data;
};

class IconContainer {
 public:
  virtual ~IconContainer() = default;
  // The number of icon groups, in the order the module's resource table lists them.
  virtual int GroupCount() const = 0;
  // The entries of group `index` whose images can be found; empty when the group is
  // missing or damaged.
  virtual std::vector<IconEntry> Group(int index) const = 0;
};

// Each returns nothing when the bytes are not of its kind.
std::unique_ptr<IconContainer> OpenPeModule(Bytes file);
std::unique_ptr<IconContainer> OpenNeModule(Bytes file);
std::unique_ptr<IconContainer> OpenIconFile(Bytes file);
// Whichever of the three the bytes are, told by their content, not by a file name.
std::unique_ptr<IconContainer> OpenIconContainer(Bytes file);

}  // namespace icons
