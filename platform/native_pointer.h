#pragma once
// The mouse pointer's position in physical screen pixels, read from the window system
// itself. Qt reports positions in device-independent pixels, rounded to whole ones, so at a
// scale factor of 2 it cannot tell two neighbouring screen pixels apart.
#include <QPoint>
#include <optional>

namespace platform {

// Nothing where the window system cannot be asked (another platform, no display).
std::optional<QPoint> NativePointerPosition();

}  // namespace platform
