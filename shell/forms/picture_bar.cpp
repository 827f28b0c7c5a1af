/*
 * Pools the scroll bars that are direct children of the frame's parent and of the surface, so one
 * bar in each place counts as two and gives null.
 */
#include "forms/picture_bar.h"

#include <QScrollBar>
#include <vector>

#include "forms/surface_widget.h"

namespace toolbox::detail {

QScrollBar* ScrollBarOf(const SurfaceWidget& surface) {
  const QWidget* frame = surface.FocusHolder();
  if (frame == &surface || frame->parentWidget() == nullptr) return nullptr;
  std::vector<QScrollBar*> bars;
  for (const QWidget* holder : {static_cast<const QWidget*>(frame->parentWidget()),
                                static_cast<const QWidget*>(&surface)}) {
    // Bars nested deeper than a direct child are not found.
    for (QObject* child : holder->children()) {
      if (auto* bar = qobject_cast<QScrollBar*>(child)) bars.push_back(bar);
    }
  }
  return bars.size() == 1 ? bars.front() : nullptr;
}

}  // namespace toolbox::detail
