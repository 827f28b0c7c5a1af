#include <stdexcept>

#include "forms/builders/builders.h"
#include "forms/surface_widget.h"
#include "forms/units.h"

namespace toolbox::detail {

// A line is drawn by the surface it stands on, behind the controls there;
// its left, top, width and height hold its two ends.
void BuildLine(const ObjectDescription& object, BuildSite& site) {
  auto* surface = dynamic_cast<SurfaceWidget*>(site.parent);
  if (surface == nullptr) throw std::logic_error("a line must stand on a form or picture box");
  surface->AddLine({QPoint(TwipsToPixels(object.left), TwipsToPixels(object.top)),
                    QPoint(TwipsToPixels(object.width), TwipsToPixels(object.height)),
                    object.borderWidth});
}

}  // namespace toolbox::detail
