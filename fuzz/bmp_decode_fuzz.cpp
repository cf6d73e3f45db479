// The BMP decoder over any bytes: a picture of the size the headers give, or a reason.
#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "images/bmp_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
  buffer.open(QIODevice::ReadOnly);
  try {
    // Keep the fuzzer on the decoder's logic, not on allocating huge pictures.
    const BmpHeader h = ReadBmpHeader(buffer);
    if (int64_t(h.width) * h.height > 4096 * 4096) return 0;
    const DecodedPicture d = DecodeBmp(buffer);
    if (d.image.width() != h.width || d.image.height() != h.height) __builtin_trap();
    if (d.damaged == d.damage.isEmpty()) __builtin_trap();
  } catch (const ImageError&) {
  }
  return 0;
}
