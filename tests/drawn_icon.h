#pragma once

// An icon's SVG drawn as the build draws the installed PNGs, and how far a
// picture that should be that drawing is from it.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

namespace toolbox::test_icons {

// The SVG drawn at SIZE pixels, antialiased, in ARGB32.
inline QImage Drawn(const QString& svg, int size) {
  QSvgRenderer renderer(svg);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of a channel between two pictures, 255 where their
// sizes differ.
inline int MostDifferent(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 255;
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return most;
}

}  // namespace toolbox::test_icons
