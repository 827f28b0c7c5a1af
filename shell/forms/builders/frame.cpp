#include <QGroupBox>
#include <QPainter>

#include "forms/builders/builders.h"

namespace toolbox::detail {
namespace {

// A frame is filled with exactly its BackColor and bordered by an etched
// line, its caption (if any) set into the top line; the style's own group
// box shades its inside.
class FrameBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QFontMetrics metrics(font());
    const int top = title().isEmpty() ? 0 : metrics.height() / 2;
    const QRect line = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const int gap = metrics.averageCharWidth() / 2;
    QRect caption(8, 0, metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
  }
};

}  // namespace

void BuildFrame(const ObjectDescription& object, BuildSite& site) {
  auto* frame = new FrameBox(QString::fromStdString(object.caption), site.parent);
  frame->setAutoFillBackground(true);
  SetColours(frame, QPalette::Window, QPalette::WindowText, object.backColor, object.foreColor);
  site.inner[object.name] = frame;
  site.form.Add(std::make_unique<toolbox::Frame>(object.name, frame));
  Settle(frame, object, site.FontOf(object), Geometry(object));
}

}  // namespace toolbox::detail
