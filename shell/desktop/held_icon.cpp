/*
 * Turns each well-formed pixel file in a resource folder into one pixmap of the returned icon.
 */
#include "desktop/held_icon.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace toolbox {

QIcon HeldIcon(const QString& folder) {
  QIcon icon;
  for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::NoSort)) {
    const int size = file.section('.', 0, 0).toInt();
    const QByteArray pixels = QResource(folder + '/' + file).uncompressedData();
    // 48.rgba must hold 48 * 48 * 4 = 9216 bytes, or QImage would read past them; a name without a
    // number gives 0.
    if (size <= 0 || pixels.size() != qsizetype{size} * size * 4) continue;
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                       QImage::Format_RGBA8888_Premultiplied);
    // The image only borrows `pixels`, which is freed as this pass ends, so the pixmap is made
    // from a deep copy.
    icon.addPixmap(QPixmap::fromImage(image.copy()));
  }
  return icon;
}

}  // namespace toolbox
