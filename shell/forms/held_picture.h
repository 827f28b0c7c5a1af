#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <string>

class QSvgRenderer;

namespace toolbox::detail {

// What a picture box shows of its fixed picture: BACK with the picture SVG
// drawn on it, SIZE pixels at RATIO device pixels each; the same from a
// renderer that holds the picture already.
QImage BackdropFromVectors(const std::string& svg, QSize size, qreal ratio, QColor back);
QImage BackdropFromVectors(QSvgRenderer& picture, QSize size, qreal ratio, QColor back);

// The name of that image at one device pixel per pixel, from the picture's
// vectors, its size and its background: what the build holds it by.
std::string HeldPictureKey(const std::string& svg, QSize size, QColor back);

// The image the build drew for SVG at SIZE on BACK, at one device pixel per
// pixel; null where the program holds none (another size, a screen of
// another density, a driver that holds no pictures).
QImage HeldPicture(const std::string& svg, QSize size, QColor back);

}  // namespace toolbox::detail
