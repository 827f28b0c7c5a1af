#pragma once

#include <QColor>
#include <QFont>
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

// An alignment as the tables write it (0 left, 1 right, 2 centred).
Qt::Alignment HorizontalAlignment(int alignment);

}  // namespace toolbox::detail
