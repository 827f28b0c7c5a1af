#pragma once

class QWidget;

namespace toolbox::detail {

// Whether a text box shows less than all of its text at once: a one-line
// box whose text is wider than it, a multi-line box whose text runs past
// its edges. An empty box hides nothing.
bool HidesText(const QWidget* box);

// Keeps a text box's tooltip holding its whole text whenever the box hides
// some of it and has no scroll bar to bring the rest into view, and empty
// otherwise; the text typed and the text a handler sets alike. The whole
// text stays readable by keyboard (Home, End, the arrows) and by readers,
// which read a box's value, not what it shows.
void OfferWholeText(QWidget* box);

}  // namespace toolbox::detail
