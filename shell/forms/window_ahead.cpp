/*
 * Prepares a window's icon and Qt's image readers on threads while the caller goes on building
 * widgets. Begin starts the threads that the form needs, Icon collects the drawn images and makes
 * pixmaps of them on its own thread, and the destructor waits for what still runs. Icon also works
 * without Begin or after a failed start, by drawing through SvgIcon.
 */
#include "forms/window_ahead.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "startup/start_ahead.h"

namespace toolbox::detail {

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

// The icon at each size as an image, which a thread may draw: a pixmap may
// only be made on the thread of the application.
std::vector<QImage> DrawIconImages(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  std::vector<QImage> images;
  for (const int size : kIconSizes) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before the image is moved into the list.
    painter.end();
    images.push_back(std::move(image));
  }
  return images;
}

bool HasMenu(const FormDescription& form) {
  return std::any_of(form.objects.begin(), form.objects.end(), [](const ObjectDescription& object) {
    return object.type == ObjectType::kMenu;
  });
}

}  // namespace

QIcon SvgIcon(const std::string& svg) {
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  QIcon icon;
  for (const int size : kIconSizes) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

WindowAhead::WindowAhead(const FormDescription& form) : svg_(form.iconSvg), menu_(HasMenu(form)) {}

void WindowAhead::Begin() {
  if (begun_) return;
  begun_ = true;
  if (menu_) {
    try {
      // The capture is evaluated on the calling thread, so `here` is the caller's processor, not
      // the new thread's.
      readers_ = std::thread([here = CurrentProcessor()] {
        KeepOffProcessor(here);
        // The list itself is dropped; the call is made for the loading it causes.
        QImageReader::supportedImageFormats();
      });
    } catch (const std::system_error&) {
      // The menu bar loads them itself.
    }
  }
  if (!svg_.empty()) {
    try {
      icon_ = std::async(std::launch::async,
                         [svg = QByteArray::fromStdString(svg_), here = CurrentProcessor()] {
                           KeepOffProcessor(here);
                           return DrawIconImages(svg);
                         });
    } catch (const std::system_error&) {
      // No thread to spare: Icon() draws it.
    }
  }
}

WindowAhead::~WindowAhead() {
  // Destroying a thread that is still joinable would terminate the program.
  if (readers_.joinable()) readers_.join();
  if (icon_.valid()) icon_.wait();
}

QIcon WindowAhead::Icon() {
  if (svg_.empty()) return {};
  // get() empties the future and rethrows what the thread threw, so a later call, like a failed
  // drawing, ends at SvgIcon.
  if (icon_.valid()) {
    try {
      QIcon icon;
      for (const QImage& image : icon_.get()) icon.addPixmap(QPixmap::fromImage(image));
      return icon;
    } catch (const std::exception&) {
      // Drawn again below.
    }
  }
  return SvgIcon(svg_);
}

}  // namespace toolbox::detail
