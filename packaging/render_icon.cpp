// render_icon SVG SIZE FILE [SIZE FILE]...: draws an SVG image as square
// pictures of the given sizes: a PNG, or, for a FILE named *.rgba, its bare
// pixels, row by row, each as four bytes R, G, B and A, premultiplied (the
// same on every machine, as QImage::Format_RGBA8888_Premultiplied reads
// them). Used by the build for the icon sizes desktops look up, and
// for those the launcher and the programs hold, which they show without
// decoding a picture.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: render_icon SVG SIZE PNG [SIZE PNG]...\n");
    return 2;
  }
  // No screen is needed to draw into an image, and Qt's remarks about the
  // missing screen's folders are not the build's business.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
      std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; i += 2) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "render_icon: not a size: %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString file = QString::fromLocal8Bit(argv[i + 1]);
    bool written = false;
    if (file.endsWith(QLatin1String(".rgba"))) {
      const QImage bytes = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
      QFile raw(file);
      written = raw.open(QIODevice::WriteOnly) &&
                raw.write(reinterpret_cast<const char*>(bytes.constBits()), bytes.sizeInBytes()) ==
                    bytes.sizeInBytes();
    } else {
      written = image.save(file, "PNG");
    }
    if (!written) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
