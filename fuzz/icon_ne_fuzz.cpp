// The icon reader on 16-bit NE modules and icon libraries: any bytes give a count and icons or
// nothing, without a crash, a hang or a read outside the input.
#include <cstddef>
#include <cstdint>

#include "icon_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExerciseIconContainer(icons::OpenNeModule(icons::Bytes(data, size)).get());
  return 0;
}
