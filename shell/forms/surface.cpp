/*
 * Passes printing and clearing on to the surface's widget, and converts between the twips callers
 * use and the whole pixels widgets are placed and sized in.
 */
#include "forms/controls.h"

#include <QFrame>
#include <algorithm>

#include "forms/surface_widget.h"
#include "forms/units.h"

namespace toolbox {

void Surface::Print(std::initializer_list<PrintItem> items, LineEnd end) {
  surface_->Print(items, end);
}
void Surface::Cls() { surface_->Cls(); }
double Surface::CurrentY() const { return surface_->CurrentY(); }
double Surface::ScaleHeight() const { return detail::PixelsToTwips(surface_->height()); }
// Counts line breaks and does not wrap: "a\nb" is two lines high, a trailing break adds one more,
// and empty text is still one line high.
double Surface::TextHeight(std::string_view text) const {
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  return detail::PixelsToTwips(static_cast<int>(lines) * surface_->LineHeight());
}

std::vector<std::string> Surface::PrintedLines() const { return surface_->Printed(); }

double PictureBox::Top() const { return detail::PixelsToTwips(Widget()->y()); }
void PictureBox::SetTop(double twips) {
  Widget()->move(Widget()->x(), detail::TwipsToPixels(twips));
}
double PictureBox::Height() const { return detail::PixelsToTwips(Widget()->height()); }
void PictureBox::SetHeight(double twips) {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->resize(frame->width(), detail::TwipsToPixels(twips));
  // The surface covers only the area inside the frame's border, so it is refitted once the frame
  // has its new size.
  SurfaceWidget()->setGeometry(frame->contentsRect());
}

}  // namespace toolbox
