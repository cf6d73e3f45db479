// One header reader over any bytes (the reader is chosen when the target is built): no
// crash, no hang, no read past the end; a size, if any, is a true one.
#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "images/image_headers.h"
#include "images/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
  buffer.open(QIODevice::ReadOnly);
  try {
    const ImageSize s = TESSARY_SIZE_READER(buffer);
    if ((s.width == 0) != (s.height == 0) || s.width > 0x7FFFFFFF || s.height > 0x7FFFFFFF)
      __builtin_trap();
  } catch (const ImageError&) {
  }
  return 0;
}
