#include "images/image_conversion.h"

#include <QFile>
#include <algorithm>
#include <optional>
#include <vector>

#include "images/bmp_codec.h"

// Conversions to a file of the other format stream: rows go from the decoder to the encoder
// as they come (into a BMP a block of them at a time), so neither picture is held whole (the
// JPEG library still keeps what it needs, such as a progressive file's coefficients). Other
// outputs go through the picture.

namespace {

void Open(QFile& file) {
  if (!file.open(QIODevice::ReadOnly))
    throw ImageError(QStringLiteral("The file cannot be opened: %1.").arg(file.errorString()));
}

template <typename Decode>
DecodedPicture ReadFile(const QString& path, Decode decode) {
  QFile file(path);
  Open(file);
  return decode(file);
}

Conversion Write(const DecodedPicture& picture, const QString& path) {
  return {WriteImageFile(picture.image, path), picture.damaged, picture.damage};
}

// Decoded JPEG rows written straight into their place in a 24-bit BMP file. The decoder
// gives rows top first and the file holds them bottom first: a block of rows is decoded into
// the file's order and written at once, sparing a seek and a write for every row.
class BmpFileSink : public JpegRowSink {
 public:
  explicit BmpFileSink(QIODevice& out) : out_(out) {}
  void Start(int width, int height, const QList<QRgb>&) override {
    writer_.emplace(out_, width, height);
    height_ = height;
    blockRows_ = int(std::max<qint64>(1, kBlockBytes / writer_->RowBytes()));
    block_.assign(size_t(writer_->RowBytes() * std::min(blockRows_, height)), 0);  // padding 0
  }
  uchar* Row(int y) override {
    return block_.data() + size_t(writer_->RowBytes() * (Bottom(y) - y));
  }
  void RowDone(int y) override {
    const int top = y - y % blockRows_;
    if (y == Bottom(y)) writer_->WriteRows(y, y - top + 1, block_.data());
  }

 private:
  static constexpr qint64 kBlockBytes = 256 * 1024;
  // The lowest row of y's block.
  int Bottom(int y) const { return std::min(y - y % blockRows_ + blockRows_, height_) - 1; }
  QIODevice& out_;
  std::optional<BmpRowWriter> writer_;
  int height_ = 0, blockRows_ = 1;
  std::vector<uchar> block_;
};

}  // namespace

DecodedPicture ReadBmpFile(const QString& path) {
  return ReadFile(path, [](QIODevice& in) { return DecodeBmp(in); });
}

DecodedPicture ReadJpegFile(const QString& path, JpegPixels pixels) {
  return ReadFile(path, [pixels](QIODevice& in) { return DecodeJpeg(in, pixels); });
}

Conversion ConvertBmpToJpeg(const QString& bmpPath, const QString& jpegPath) {
  QFile file(bmpPath);
  Open(file);
  BmpRowReader rows(file);
  const BmpHeader h = rows.Header();
  if (BmpRowReader::RunLengths(h) || FormatForName(jpegPath) != ImageFileFormat::Jpeg)
    return Write(DecodeBmp(file), jpegPath);
  std::vector<uchar> row(size_t(h.width) * 3);
  const JpegRows source{h.width, h.height, JpegRows::Bgr, [&](int y) {
                          rows.ReadRow(y, row.data());
                          return row.data();
                        }};
  return {WriteFileWith(jpegPath, [&](QIODevice& out) { EncodeJpegRows(source, out); }), false, {}};
}

Conversion ConvertJpegToBmp(const QString& jpegPath, const QString& bmpPath, bool palette236) {
  QFile file(jpegPath);
  Open(file);
  ReadJpegSize(file);  // a file that is no JPEG is refused before anything is written
  file.seek(0);
  if (palette236 || FormatForName(bmpPath) != ImageFileFormat::Bmp)
    return Write(DecodeJpeg(file, palette236 ? JpegPixels::Palette236 : JpegPixels::Rgb), bmpPath);
  JpegDamage damage;
  const WriteResult written = WriteFileWith(bmpPath, [&](QIODevice& out) {
    BmpFileSink sink(out);
    damage = DecodeJpegRows(file, JpegPixels::Bgr, sink);
  });
  return {written, damage.damaged, damage.damage};
}
