/*
 * Pictures drawn ahead of time are registered here under a key and looked up by the same key, so a
 * match needs no SVG rendering. HoldPicture fills one map shared by the whole program, and
 * HeldPicture rebuilds the key from the vectors, size and background to search it.
 * BackdropFromVectors draws the same kind of image afresh.
 */
#include "forms/held_picture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdio>
#include <map>

#include "forms/held_pictures.h"

namespace toolbox {

namespace {

struct Held {
  int width, height;
  const unsigned char* pixels;
};

// A function-local static is built on first use, so static initialisers in other sources can
// register pictures in any order.
std::map<std::string, Held>& HeldPictures() {
  static std::map<std::string, Held> held;
  return held;
}

}  // namespace

bool HoldPicture(const char* key, int width, int height, const unsigned char* pixels) {
  HeldPictures()[key] = Held{width, height, pixels};
  return true;
}

namespace detail {

QImage BackdropFromVectors(QSvgRenderer& picture, QSize size, qreal ratio, QColor back) {
  QImage backdrop(size * ratio, QImage::Format_ARGB32_Premultiplied);
  if (backdrop.isNull()) return backdrop;
  // At ratio 2 a 200x100 box has 400x200 pixels, yet the painter below still works in 200x100
  // coordinates.
  backdrop.setDevicePixelRatio(ratio);
  backdrop.fill(back);
  QPainter painter(&backdrop);
  picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return backdrop;
}

QImage BackdropFromVectors(const std::string& svg, QSize size, qreal ratio, QColor back) {
  QSvgRenderer picture(QByteArray::fromStdString(svg));
  return BackdropFromVectors(picture, size, ratio, back);
}

std::string HeldPictureKey(const std::string& svg, QSize size, QColor back) {
  // FNV-1a, 64 bits: the vectors themselves tell one picture from another.
  std::uint64_t hash = 14695981039346656037ULL;
  // Without the cast, a byte above 127 would be sign-extended where char is signed, and the key
  // would differ between machines.
  for (const char c : svg) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  char key[64];
  std::snprintf(key, sizeof key, "%016llx-%dx%d-%08x", static_cast<unsigned long long>(hash),
                size.width(), size.height(), static_cast<unsigned>(back.rgba()));
  return key;
}

QImage HeldPicture(const std::string& svg, QSize size, QColor back) {
  const auto& held = HeldPictures();
  // Spares hashing the whole SVG when nothing is registered.
  if (held.empty()) return {};
  const auto found = held.find(HeldPictureKey(svg, size, back));
  if (found == held.end() || QSize(found->second.width, found->second.height) != size) return {};
  // Read where the build put it: the image is drawn from, never written.
  return QImage(found->second.pixels, size.width(), size.height(), size.width() * 4,
                QImage::Format_ARGB32_Premultiplied);
}

}  // namespace detail

}  // namespace toolbox
