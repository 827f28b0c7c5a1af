/*
 * Builds a vertical scroll bar and hands its control to the form.
 */
#include <QScrollBar>

#include "forms/builders/builders.h"

namespace toolbox::detail {

void BuildVScrollBar(const ObjectDescription& object, BuildSite& site) {
  auto* bar = new QScrollBar(Qt::Vertical, site.parent);
  auto control = std::make_unique<toolbox::VScrollBar>(object.name, bar);
  control->Configure(object.min, object.max, object.value, object.smallChange, object.largeChange);
  // Attached after the range and first value are set, so that setting them runs neither handler.
  control->SetHandlers(site.Bind(object.change), site.Bind(object.scroll));
  site.form.Add(std::move(control));
  Settle(bar, object, site.FontOf(object), Geometry(object));
}

}  // namespace toolbox::detail
