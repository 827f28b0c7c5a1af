#pragma once

#include <QString>

class QMimeData;

namespace toolbox::detail {

// Data on the clipboard that can give the start of its text without making
// all of it first. A paste into a box asks for no more than the box can take,
// so that a copy of millions of lines pastes as fast as a short one.
class TextPrefixSource {
 public:
  // At most `length` characters from the start of the text.
  virtual QString TextPrefix(qsizetype length) const = 0;

 protected:
  ~TextPrefixSource() = default;
};

// The start of `data`'s plain text: at most `length` characters, and with
// `firstLine` only what comes before its first line break (CR or LF); empty
// when `data` holds no text. Read through TextPrefixSource where the data
// offers it; other data is read whole, as the clipboard gives it, and cut.
QString TextStart(const QMimeData* data, qsizetype length, bool firstLine);

}  // namespace toolbox::detail
