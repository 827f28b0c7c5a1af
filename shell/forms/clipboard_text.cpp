#include "forms/clipboard_text.h"

#include <QByteArrayView>
#include <QMimeData>
#include <QStringView>
#include <algorithm>

namespace toolbox::detail {
namespace {

bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

// At most `length` characters of `text`, up to its first line break with
// `firstLine`, as a string of its own: a long text read whole is freed here.
// A character written as a pair of surrogates is kept whole or not at all.
QString Start(QStringView text, qsizetype length, bool firstLine) {
  if (text.size() > length) {
    text = text.left(length);
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
  }
  if (firstLine)
    text = text.left(std::find_if(text.begin(), text.end(), IsLineBreak) - text.begin());
  return text.toString();
}

}  // namespace

QString TextStart(const QMimeData* data, qsizetype length, bool firstLine) {
  if (data == nullptr || !data->hasText() || length <= 0) return {};
  if (const auto* source = dynamic_cast<const TextPrefixSource*>(data))
    return Start(source->TextPrefix(length), length, firstLine);
  // Other data is read whole, as the clipboard gives it, but as its bytes
  // in UTF-8, which take a half of the text's characters for digits and
  // need no decoding but for the start kept.
  const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
  const QByteArray bytes = data->data(data->hasFormat(utf8) ? utf8 : QStringLiteral("text/plain"));
  // Data that is not text but stands for it (a list of addresses) is read
  // as Qt reads it.
  if (bytes.isEmpty() && !data->hasFormat(QStringLiteral("text/plain")))
    return Start(data->text(), length, firstLine);
  // A character of the text takes at most 3 bytes (a pair of surrogates, 4
  // for 2), so these bytes hold all that is kept and a little more; a line
  // break is a byte of its own in UTF-8.
  QByteArrayView start = QByteArrayView(bytes).first(std::min(bytes.size(), 3 * length + 3));
  if (firstLine)
    start = start.first(
        std::find_if(start.begin(), start.end(), [](char c) { return c == '\n' || c == '\r'; }) -
        start.begin());
  return Start(QString::fromUtf8(start), length, firstLine);
}

}  // namespace toolbox::detail
