#pragma once
// What the icon fuzz targets do with a container: count its groups and take the 32 x 32
// image of each, as the icon window does, checking what must always hold.
#include <QImage>

#include "icons/icon_image.h"
#include "icons/icon_resources.h"

inline void ExerciseIconContainer(const icons::IconContainer* container) {
  if (!container) return;
  const int count = container->GroupCount();
  if (count < 0) __builtin_trap();
  for (int i = 0; i < count && i < 64; ++i) {
    const auto entries = container->Group(i);
    for (const auto& e : entries)
      if (const auto image = icons::DecodeIconImage(e.data))
        if (image->width() > icons::kMaxIconSide || image->height() > icons::kMaxIconSide)
          __builtin_trap();
    if (const auto icon = icons::IconAt32(entries))
      if (icon->size() != QSize(32, 32)) __builtin_trap();
  }
}
