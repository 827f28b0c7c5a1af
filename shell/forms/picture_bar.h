#pragma once

class QScrollBar;

namespace toolbox::detail {

class SurfaceWidget;

// The scroll bar that moves a picture box, which takes its wheel and its
// scrolling keys: the one bar beside the picture in its container, or the
// one bar inside it (a picture scrolled within another). None where there
// are none or several, or for the form's own surface.
QScrollBar* ScrollBarOf(const SurfaceWidget& surface);

}  // namespace toolbox::detail
