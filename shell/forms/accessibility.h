#pragma once

#include <QString>
#include <string_view>

#include "forms/description.h"

namespace toolbox {
class Form;
}

namespace toolbox::detail {

// A button's caption as a screen reader should say it: letters spaced out
// for looks are joined ("R  U  N" -> "RUN", "C L E A R" -> "CLEAR"), runs of
// blanks between words become one ("FIND   PRIME   NUMBERS"), and an
// access-key "&" is dropped.
QString SpokenCaption(std::string_view caption);

// Gives every input box and output of the form (text boxes, lists, picture
// boxes, scroll bars) the accessible name of a label of its container: the
// nearest label to its left on its row, with no control between them; for
// a box without one, the nearest label that names no other box, above it
// first. Every button is named by its spoken caption.
void NameControlsForReaders(const FormDescription& desc, Form& form);

}  // namespace toolbox::detail
