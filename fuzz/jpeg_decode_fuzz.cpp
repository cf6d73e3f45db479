// The JPEG decode path over any bytes: the library's errors come back as ImageError and
// never end the program; a picture has the size the header gives.
#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "images/jpeg_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
  buffer.open(QIODevice::ReadOnly);
  try {
    // Keep the fuzzer on the decoder's logic, not on allocating huge pictures.
    const ImageSize s = ReadJpegSize(buffer);
    if (uint64_t(s.width) * s.height > 4096 * 4096) return 0;
    buffer.seek(0);
    const DecodedPicture d =
        DecodeJpeg(buffer, size % 2 ? JpegPixels::Rgb : JpegPixels::Palette236);
    if (uint32_t(d.image.width()) != s.width || uint32_t(d.image.height()) != s.height)
      __builtin_trap();
  } catch (const ImageError&) {
  }
  return 0;
}
