#include <QFrame>

#include "forms/builders/builders.h"
#include "forms/surface_widget.h"

namespace toolbox::detail {

// A picture box is a frame, bordered or not, around the surface that is
// printed and drawn on; what the box holds is built on the surface.
void BuildPictureBox(const ObjectDescription& object, BuildSite& site) {
  const QFont font = site.FontOf(object);
  auto* frame = new QFrame(site.parent);
  if (object.borderStyle == 1) frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(object.borderStyle == 1 ? 2 : 0);
  Settle(frame, object, font, Geometry(object));

  auto* surface = NewSurface(frame, object.backColor, object.foreColor, font);
  surface->setGeometry(frame->contentsRect());
  surface->setObjectName(QString::fromStdString(object.name));
  // Drawn ahead from here on, at the surface's size.
  if (!object.pictureSvg.empty()) surface->SetPicture(object.pictureSvg);
  site.inner[object.name] = surface;
  site.form.Add(std::make_unique<toolbox::PictureBox>(object.name, frame, surface));
}

}  // namespace toolbox::detail
