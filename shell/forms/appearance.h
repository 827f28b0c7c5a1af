#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "forms/description.h"

namespace toolbox::detail {

// A colour as the tables write it (&H00BBGGRR&, or a system colour when the
// top bit is set) as the screen shows it.
QColor ToQColor(Colour colour);

// The colour as the tables write it: "&H00FFFF00&".
QString ColourText(Colour colour);

// A font as the tables name it. Families the machine lacks are mapped here,
// and only here, to installed ones of close metrics; sizes in points become
// pixels at 96 dots per inch, so a form looks the same on every screen.
QFont ToQFont(const Font& font);

// Whether some of a caption's ink falls outside what shows of it: wider
// than `area`, in which it is laid out from its top left, its words wrapped
// at the area's width or not, or above or below `shown` (the widget's own
// rectangle, where the area reaches past it).
bool CaptionClipped(const QString& text, const QFont& font, const QRect& area, bool wrap,
                    const QRect& shown);
bool CaptionClipped(const QString& text, const QFont& font, const QRect& area, bool wrap);

// How a caption is drawn so that all of it shows in its label: raised by
// a pixel or two where its letters run that far below the label (the
// blank above its letters is room to spare), and in its own font where it
// then fits, else in the largest size, at most a seventh smaller, at which
// it fits, set a little tighter where that is enough. `area` is where it
// is laid out before it is raised, `shown` the label's own rectangle.
struct FittedCaption {
  int lift;  // pixels
  QFont font;
};
FittedCaption FitCaption(const QString& text, const QFont& font, const QRect& area, bool wrap,
                         const QRect& shown);

// An alignment as the tables write it (0 left, 1 right, 2 centred).
Qt::Alignment HorizontalAlignment(int alignment);

}  // namespace toolbox::detail
