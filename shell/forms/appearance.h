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

// Whether some of a caption's ink falls outside the rectangle it is drawn
// in, its words wrapped at the rectangle's width or not.
bool CaptionClipped(const QString& text, const QFont& font, const QRect& area, bool wrap);

// The font a caption is drawn in so that all of it shows: the font itself
// when the caption fits, else the font set a little tighter, then a little
// smaller, as far as needed and at most to a seventh less.
QFont FittingFont(const QString& text, const QFont& font, const QRect& area, bool wrap);

// An alignment as the tables write it (0 left, 1 right, 2 centred).
Qt::Alignment HorizontalAlignment(int alignment);

}  // namespace toolbox::detail
