#pragma once

#include <QMimeData>
#include <cstddef>
#include <utility>
#include <vector>

#include "forms/clipboard_text.h"
#include "forms/list_lines.h"

class QListView;

namespace toolbox::detail {

class ListModel;

// Ctrl+C (and Copy in the list's context menu) puts the selected lines of a
// list on the clipboard, one a line, or every line when none is selected;
// Ctrl+A selects every line.
void AddCopyCommands(QListView* view, const ListModel* model);

// Copied lines of a list, as plain text. The text is made when a program
// asks the clipboard for it, from the list's lines as they were at the copy:
// a copy of ten million lines costs nothing until it is pasted, and then
// only the one text asked for, each byte written once: UTF-8 bytes for a
// paste in another program (a long text made in parts side by side), a
// string for code of this one that asks for it. A paste into a box asks
// only for the start that the box can hold.
class CopiedLines : public QMimeData, public TextPrefixSource {
 public:
  // Ranges of row indexes, first and last included, in order.
  using Rows = std::vector<std::pair<std::size_t, std::size_t>>;

  CopiedLines(ListLines lines, Rows rows);

  bool hasFormat(const QString& mimeType) const override;
  QStringList formats() const override;
  QString TextPrefix(qsizetype length) const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  template <typename Visit>
  bool ForEachLine(Visit visit) const;
  // The bytes of the text, told from a sample of its lines.
  std::size_t ExpectedBytes() const;
  QByteArray Bytes() const;  // the copied lines as one text, in UTF-8
  QString Text() const;      // the same, for code that asks for a string
  // The copied rows in parts of a few thousand lines, in order.
  Rows Parts() const;
  QByteArray InOnePass() const;
  QByteArray InParts(const Rows& parts, unsigned threads) const;

  ListLines lines_;
  Rows rows_;
};

}  // namespace toolbox::detail
