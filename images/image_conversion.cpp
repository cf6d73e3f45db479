#include "images/image_conversion.h"

#include <QFile>
#include <optional>
#include <vector>

#include "images/bmp_codec.h"

// Conversions to a file of the other format stream: rows go from the decoder to the encoder
// one at a time, so neither picture is held whole (the JPEG library still keeps what it
// needs, such as a progressive file's coefficients). Other outputs go through the picture.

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

// Decoded JPEG rows written straight into their place in a 24-bit BMP file.
class BmpFileSink : public JpegRowSink {
 public:
  explicit BmpFileSink(QIODevice& out) : out_(out) {}
  void Start(int width, int height, const QList<QRgb>&) override {
    writer_.emplace(out_, width, height);
    row_.resize(size_t(width) * 3);
  }
  uchar* Row(int) override { return row_.data(); }
  void RowDone(int y) override { writer_->WriteRow(y, row_.data()); }

 private:
  QIODevice& out_;
  std::optional<BmpRowWriter> writer_;
  std::vector<uchar> row_;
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
