#pragma once
// A picture that compresses like a photograph: smooth light, shapes with soft and hard
// edges, fine texture and sensor-like noise. Deterministic, so tests and benchmarks can make
// it at any size instead of keeping large files.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>

inline QImage PhotoLikePicture(int width, int height,
                               QImage::Format format = QImage::Format_RGB888) {
  QImage image(width, height, QImage::Format_RGB888);
  uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    uchar* row = image.scanLine(y);
    const double v = double(y) / height;
    for (int x = 0; x < width; ++x) {
      const double u = double(x) / width;
      seed = seed * 1664525u + 1013904223u;
      const int noise = int(seed >> 27) - 16;
      const double texture = 18 * std::sin(x * 0.31 + std::sin(y * 0.05) * 4) * std::cos(y * 0.23);
      const double disc = (u - 0.6) * (u - 0.6) + (v - 0.4) * (v - 0.4) < 0.04 ? 70 : 0;
      const double r = 40 + 150 * v + texture + disc + noise;
      const double g = 70 + 120 * u * (1 - v) + texture * 0.7 + noise;
      const double b = 160 - 110 * v + 60 * std::sin(u * 9) + disc * 0.5 + noise;
      row[3 * x] = uchar(std::clamp(r, 0.0, 255.0));
      row[3 * x + 1] = uchar(std::clamp(g, 0.0, 255.0));
      row[3 * x + 2] = uchar(std::clamp(b, 0.0, 255.0));
    }
  }
  return format == QImage::Format_RGB888 ? image : image.convertToFormat(format);
}
