/*
 * Connects libjpeg to QIODevice for reading sizes, decoding rows and encoding rows. Decompressor
 * and Compressor own the library object, the error manager and a source or destination whose
 * callbacks move bytes between the library's buffer and the device. Each routine that calls the
 * library sets its jump point first, so a library error makes it return false and the public
 * function throws. Decoded rows go to a JpegRowSink, either directly or through a CMYK buffer. A
 * warning that means lost pixels is recorded and returned as damage rather than thrown.
 */
#include "images/jpeg_codec.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

// jpeglib.h first: it brings the configuration that jerror.h's list of messages depends on.
#include <jpeglib.h>
// (a block of its own, so that sorting keeps it second)
#include <jerror.h>

// libjpeg reports errors through error_exit, which must not return: ours jumps back to the
// routine that called the library (each sets its jump point with setjmp), which then throws.
// The routines with a jump point keep no object with a destructor of their own: everything
// they fill lives in the caller's frame, so the jump skips nothing.

namespace {

// Reads and writes go through buffers of this size; reading a header needs far less.
constexpr size_t kBufferSize = 64 * 1024;
constexpr size_t kHeaderBufferSize = 4096;

// Each manager struct begins with the library's own struct, so the pointer the library holds (err,
// src, dest) is also the whole struct's address and can be cast back; pub must stay the first
// member.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool damaged;
  char damage[JMSG_LENGTH_MAX];
};

ErrorManager& Errors(j_common_ptr cinfo) { return *reinterpret_cast<ErrorManager*>(cinfo->err); }

// The text is formatted before the jump because the routine that resumes there builds its
// exception from err.message.
void ErrorExit(j_common_ptr cinfo) {
  ErrorManager& err = Errors(cinfo);
  (*err.pub.format_message)(cinfo, err.message);
  std::longjmp(err.jump, 1);
}

// Warnings that mean pixels were lost; others (an unknown JFIF version, bytes between
// segments, a bad ICC profile) leave the picture whole.
bool MeansDamage(int code) {
  switch (code) {
    case JWRN_HIT_MARKER:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION: return true;
    default: return false;
  }
}

void EmitMessage(j_common_ptr cinfo, int level) {
  // Negative levels are warnings. Only the first damaging one is formatted, so a later warning
  // cannot replace the reason given to the caller.
  if (level >= 0) return;  // trace messages
  ErrorManager& err = Errors(cinfo);
  ++err.pub.num_warnings;
  if (!err.damaged && MeansDamage(err.pub.msg_code)) {
    err.damaged = true;
    (*err.pub.format_message)(cinfo, err.damage);
  }
}

void SilentOutput(j_common_ptr) {}

void InstallErrors(ErrorManager& err) {
  jpeg_std_error(&err.pub);
  err.pub.error_exit = ErrorExit;
  err.pub.emit_message = EmitMessage;
  // The library's standard output_message prints to stderr; here the text reaches the caller only
  // through message and damage.
  err.pub.output_message = SilentOutput;
  err.message[0] = 0;
  err.damaged = false;
  err.damage[0] = 0;
}

// ---- reading from a QIODevice

struct Source {
  jpeg_source_mgr pub;
  QIODevice* device;
  JOCTET* buffer;
  size_t bufferSize;
  bool started;
};

Source& SourceOf(j_decompress_ptr cinfo) { return *reinterpret_cast<Source*>(cinfo->src); }

void InitSource(j_decompress_ptr) {}

// An empty device at the first fill is fatal. Later, end of data is a warning, and the two bytes
// 0xFF, JPEG_EOI form an end-of-image marker, so the library finishes with what it has. The buffer
// is at least kHeaderBufferSize bytes, so both bytes fit.
boolean FillInput(j_decompress_ptr cinfo) {
  Source& src = SourceOf(cinfo);
  qint64 n = src.device->read(reinterpret_cast<char*>(src.buffer), qint64(src.bufferSize));
  if (n <= 0) {
    if (!src.started) ERREXIT(cinfo, JERR_INPUT_EMPTY);
    // The data ends early: end the picture here, as the library's own file reader does.
    WARNMS(cinfo, JWRN_JPEG_EOF);
    src.buffer[0] = 0xFF;
    src.buffer[1] = JPEG_EOI;
    n = 2;
  }
  src.started = true;
  src.pub.next_input_byte = src.buffer;
  src.pub.bytes_in_buffer = size_t(n);
  return TRUE;
}

// A skip inside the buffered bytes only moves the pointer. Otherwise the buffer is dropped and the
// device moves by the rest: a skip of 100 with 30 bytes buffered moves it 70. The seek stops at
// the device's size, so the next fill sees end of data.
void SkipInput(j_decompress_ptr cinfo, long count) {
  if (count <= 0) return;
  Source& src = SourceOf(cinfo);
  if (size_t(count) <= src.pub.bytes_in_buffer) {
    src.pub.next_input_byte += count;
    src.pub.bytes_in_buffer -= size_t(count);
    return;
  }
  qint64 rest = count - qint64(src.pub.bytes_in_buffer);
  src.pub.bytes_in_buffer = 0;
  QIODevice& device = *src.device;
  if (device.isSequential())
    device.skip(rest);
  else
    device.seek(std::min(device.pos() + rest, device.size()));
}

void TermSource(j_decompress_ptr) {}

// ---- writing to a QIODevice

struct Destination {
  jpeg_destination_mgr pub;
  QIODevice* device;
  JOCTET* buffer;
  bool failed;
};

Destination& DestinationOf(j_compress_ptr cinfo) {
  return *reinterpret_cast<Destination*>(cinfo->dest);
}

void InitDestination(j_compress_ptr cinfo) {
  Destination& dest = DestinationOf(cinfo);
  dest.pub.next_output_byte = dest.buffer;
  dest.pub.free_in_buffer = kBufferSize;
}

// failed is set before ERREXIT jumps, so EncodeJpegRows can tell a device that refused bytes
// (WriteError) from an encoding error (ImageError).
void WriteOut(j_compress_ptr cinfo, size_t count) {
  Destination& dest = DestinationOf(cinfo);
  if (dest.device->write(reinterpret_cast<const char*>(dest.buffer), qint64(count)) !=
      qint64(count)) {
    dest.failed = true;
    ERREXIT(cinfo, JERR_FILE_WRITE);
  }
}

boolean EmptyOutput(j_compress_ptr cinfo) {
  WriteOut(cinfo, kBufferSize);
  InitDestination(cinfo);
  return TRUE;
}

void TermDestination(j_compress_ptr cinfo) {
  WriteOut(cinfo, kBufferSize - DestinationOf(cinfo).pub.free_in_buffer);
}

// ---- the library's objects, released whatever happens

struct Decompressor {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  Source src{};
  std::unique_ptr<JOCTET[]> buffer;
  bool created = false;

  // created is set only after jpeg_create_decompress returns, so the destructor destroys only a
  // library object that was really made.
  Decompressor(QIODevice& in, size_t bufferSize) : buffer(new JOCTET[bufferSize]) {
    InstallErrors(err);
    cinfo.err = &err.pub;
    if (!Create()) throw ImageError(QString::fromLatin1(err.message));
    src.pub.init_source = InitSource;
    src.pub.fill_input_buffer = FillInput;
    src.pub.skip_input_data = SkipInput;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = TermSource;
    src.device = &in;
    src.buffer = buffer.get();
    src.bufferSize = bufferSize;
    cinfo.src = &src.pub;
  }
  bool Create() {
    if (setjmp(err.jump)) return false;
    jpeg_create_decompress(&cinfo);
    created = true;
    return true;
  }
  ~Decompressor() {
    if (created) jpeg_destroy_decompress(&cinfo);
  }
  ImageError Failure() const {
    return ImageError(QStringLiteral("The JPEG library cannot read this file: %1.")
                          .arg(QString::fromLatin1(err.message)));
  }
};

struct Compressor {
  jpeg_compress_struct cinfo{};
  ErrorManager err{};
  Destination dest{};
  std::unique_ptr<JOCTET[]> buffer{new JOCTET[kBufferSize]};
  bool created = false;

  explicit Compressor(QIODevice& out) {
    InstallErrors(err);
    cinfo.err = &err.pub;
    if (!Create()) throw ImageError(QString::fromLatin1(err.message));
    dest.pub.init_destination = InitDestination;
    dest.pub.empty_output_buffer = EmptyOutput;
    dest.pub.term_destination = TermDestination;
    dest.device = &out;
    dest.buffer = buffer.get();
    cinfo.dest = &dest.pub;
  }
  bool Create() {
    if (setjmp(err.jump)) return false;
    jpeg_create_compress(&cinfo);
    created = true;
    return true;
  }
  ~Compressor() {
    if (created) jpeg_destroy_compress(&cinfo);
  }
};

// TRUE turns a stream that holds only tables, with no picture, into an error instead of a header
// with no size.
bool ReadHeader(Decompressor& d) {
  if (setjmp(d.err.jump)) return false;
  jpeg_read_header(&d.cinfo, TRUE);
  return true;
}

// YCCK counts as CMYK because, with out_color_space JCS_CMYK, the library converts YCCK samples to
// CMYK itself.
bool IsCmyk(const jpeg_decompress_struct& cinfo) {
  return cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
}

// CMYK samples to RGB. Adobe's programs store the inks inverted (255 is no ink), which their
// APP14 segment tells; others store the inks as they are.
void CmykRowToRgb(const JSAMPLE* cmyk, uchar* rgb, int width, bool inverted, bool bgr) {
  for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    // After this line, 255 means no ink. Each channel is ink times black over 255, rounded by the
    // +127: c = 255 and k = 128 give (32640 + 127) / 255 = 128.
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    const uchar r = uchar((c * k + 127) / 255), g = uchar((m * k + 127) / 255),
                b = uchar((y * k + 127) / 255);
    rgb[0] = bgr ? b : r;
    rgb[1] = g;
    rgb[2] = bgr ? r : b;
  }
}

// Decodes the picture into the sink. Returns false when the library stopped with an error.
bool ReadPixels(Decompressor& d, JpegPixels pixels, JpegRowSink& sink, std::vector<JSAMPLE>& row) {
  jpeg_decompress_struct& cinfo = d.cinfo;
  if (setjmp(d.err.jump)) return false;
  jpeg_read_header(&cinfo, TRUE);
  CheckPictureSize(cinfo.image_width, cinfo.image_height);
  const bool cmyk = IsCmyk(cinfo);
  // A CMYK source is never quantised by the library; DecodeJpeg reduces it afterwards.
  const bool quantise = pixels == JpegPixels::Palette236 && !cmyk;
  cinfo.dct_method = JDCT_ISLOW;
  if (cmyk)
    cinfo.out_color_space = JCS_CMYK;
  else if (pixels == JpegPixels::Bgr)
    cinfo.out_color_space = JCS_EXT_BGR;
  else
    cinfo.out_color_space = JCS_RGB;
  if (quantise) {
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 236;
    cinfo.two_pass_quantize = TRUE;
    cinfo.dither_mode = JDITHER_FS;
  }
  // With two-pass quantisation this reads the whole picture once to choose the colours.
  jpeg_start_decompress(&cinfo);
  // The output size is settled only by jpeg_start_decompress, so the sink starts after it.
  const int width = int(cinfo.output_width);
  if (quantise) {
    QList<QRgb> colours;
    for (int i = 0; i < cinfo.actual_number_of_colors; ++i)
      colours.append(qRgb(cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]));
    sink.Start(width, int(cinfo.output_height), colours);
  } else {
    sink.Start(width, int(cinfo.output_height), {});
  }
  // Only CMYK rows pass through this buffer of 4 samples per pixel. Other rows decode straight
  // into the sink's row, which must hold 3 bytes per pixel, or 1 byte when quantised.
  if (cmyk) row.resize(size_t(width) * 4);
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = int(cinfo.output_scanline);
    uchar* target = sink.Row(y);
    JSAMPROW samples = cmyk ? row.data() : target;
    jpeg_read_scanlines(&cinfo, &samples, 1);
    if (cmyk)
      CmykRowToRgb(row.data(), target, width, cinfo.saw_Adobe_marker, pixels == JpegPixels::Bgr);
    sink.RowDone(y);
  }
  // jpeg_finish_decompress reads on to the end of the stream, so a warning it raises still counts
  // as damage.
  jpeg_finish_decompress(&cinfo);
  return true;
}

// Fills a picture of the decoded size.
class PictureSink : public JpegRowSink {
 public:
  explicit PictureSink(JpegPixels pixels) : pixels_(pixels) {}
  void Start(int width, int height, const QList<QRgb>& colours) override {
    image = AllocatePicture(width, height,
                            !colours.isEmpty()           ? QImage::Format_Indexed8
                            : pixels_ == JpegPixels::Bgr ? QImage::Format_BGR888
                                                         : QImage::Format_RGB888);
    if (!colours.isEmpty()) image.setColorTable(colours);
  }
  uchar* Row(int y) override { return image.scanLine(y); }
  QImage image;

 private:
  JpegPixels pixels_;
};

// The 216 colours of the 6 x 6 x 6 cube: a palette of at most 236 colours for pictures the
// library cannot quantise itself (CMYK).
QList<QRgb> ColourCube() {
  QList<QRgb> cube;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) cube.append(qRgb(r * 51, g * 51, b * 51));
  return cube;
}

bool WritePixels(Compressor& c, const JpegRows& rows) {
  jpeg_compress_struct& cinfo = c.cinfo;
  if (setjmp(c.err.jump)) return false;
  cinfo.image_width = JDIMENSION(rows.width);
  cinfo.image_height = JDIMENSION(rows.height);
  switch (rows.order) {
    case JpegRows::Rgb:
      cinfo.input_components = 3;
      cinfo.in_color_space = JCS_RGB;
      break;
    case JpegRows::Bgr:
      cinfo.input_components = 3;
      cinfo.in_color_space = JCS_EXT_BGR;
      break;
    case JpegRows::Rgb32:  // 0xffRRGGBB words
      cinfo.input_components = 4;
      // A 0xffRRGGBB word is stored as B, G, R, pad on a little-endian machine and as pad, R, G, B
      // on a big-endian one.
      cinfo.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
      break;
  }
  // jpeg_set_defaults picks its colour settings from in_color_space, so it must come after the
  // switch. TRUE keeps the quantisation tables within baseline limits.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  cinfo.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rows.row(int(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  return true;
}

}  // namespace

// Only the header is parsed, through the small buffer, and the size is the one the frame header
// states.
ImageSize ReadJpegSize(QIODevice& in) {
  Decompressor d(in, kHeaderBufferSize);
  if (!ReadHeader(d)) throw d.Failure();
  return {d.cinfo.image_width, d.cinfo.image_height};
}

JpegDamage DecodeJpegRows(QIODevice& in, JpegPixels pixels, JpegRowSink& sink) {
  Decompressor d(in, kBufferSize);
  std::vector<JSAMPLE> row;
  if (!ReadPixels(d, pixels, sink, row)) throw d.Failure();
  // Damage is returned, not thrown: the rows decoded so far are in the sink, and the reason quotes
  // the first damaging warning.
  if (!d.err.damaged) return {};
  return {true, QStringLiteral("Part of the picture is damaged or missing (%1).")
                    .arg(QString::fromLatin1(d.err.damage))};
}

DecodedPicture DecodeJpeg(QIODevice& in, JpegPixels pixels) {
  PictureSink sink(pixels);
  const JpegDamage damage = DecodeJpegRows(in, pixels, sink);
  DecodedPicture result{sink.image, damage.damaged, damage.damage};
  // A CMYK source asked for Palette236 arrives here still in RGB, and is reduced to the 216-colour
  // cube with error diffusion.
  if (pixels == JpegPixels::Palette236 && result.image.format() != QImage::Format_Indexed8)
    result.image =
        result.image.convertToFormat(QImage::Format_Indexed8, ColourCube(), Qt::DiffuseDither);
  return result;
}

void EncodeJpegRows(const JpegRows& rows, QIODevice& out) {
  Compressor c(out);
  if (WritePixels(c, rows)) return;
  if (c.dest.failed)
    throw WriteError(QStringLiteral("The file could not be written: %1.").arg(out.errorString()));
  throw ImageError(QStringLiteral("The picture cannot be encoded as JPEG: %1.")
                       .arg(QString::fromLatin1(c.err.message)));
}

void EncodeJpeg(const QImage& picture, QIODevice& out) {
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
    throw ImageError(QStringLiteral("The picture is empty."));
  const QImage rgb = OpaqueRgb(picture);
  // RGB888 and BGR888 rows go to the encoder as they are; rows in any other format are read as
  // 32-bit 0xffRRGGBB words.
  const JpegRows::Order order = rgb.format() == QImage::Format_RGB888   ? JpegRows::Rgb
                                : rgb.format() == QImage::Format_BGR888 ? JpegRows::Bgr
                                                                        : JpegRows::Rgb32;
  EncodeJpegRows({rgb.width(), rgb.height(), order, [&rgb](int y) { return rgb.constScanLine(y); }},
                 out);
}
