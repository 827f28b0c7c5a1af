#pragma once

#include <QString>
#include <string_view>

#include "forms/description.h"

namespace toolbox {
class Form;
}

namespace toolbox::detail {

class SurfaceWidget;

// A button's caption as a screen reader should say it: letters spaced out
// for looks are joined ("R  U  N" -> "RUN", "C L E A R" -> "CLEAR"), runs of
// blanks between words become one ("FIND   PRIME   NUMBERS"), and an
// access-key "&" is dropped.
QString SpokenCaption(std::string_view caption);

// Gives every input box and output of the form (text boxes, lists, picture
// boxes, scroll bars) an accessible name: the one its table row gives
// (Spoken, or SpokenAfter a label or button), else the nearest label to its
// left on its row with no control between them, else the nearest label
// above it that names no other box, else its frame's caption; a control
// inside a picture box takes the picture box's name. A control without any
// of these stays unnamed rather than borrow a far label. Every button is
// named by its spoken caption, and the form's inner area by its caption.
void NameControlsForReaders(const FormDescription& desc, Form& form);

// Makes the text printed on a form or picture box its accessible
// description (and that of the inner area it is printed on); called after
// every Print and Cls. The text is renewed once the handler that printed
// has ended, when the form repaints and readers hear of the change.
void OfferPrintedTextToReaders(SurfaceWidget& surface);

}  // namespace toolbox::detail
