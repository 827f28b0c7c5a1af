#include "forms/clipboard_text.h"

#include <QMimeData>
#include <QStringView>
#include <algorithm>

namespace toolbox::detail {

QString TextStart(const QMimeData* data, qsizetype length, bool firstLine) {
  if (data == nullptr || !data->hasText() || length <= 0) return {};
  const auto* source = dynamic_cast<const TextPrefixSource*>(data);
  const QString text = source != nullptr ? source->TextPrefix(length) : data->text();
  QStringView start = QStringView(text).left(length);
  if (firstLine) {
    const auto end =
        std::find_if(start.begin(), start.end(), [](QChar c) { return c == u'\n' || c == u'\r'; });
    start = start.left(end - start.begin());
  }
  // A copy of its own, so that a long text read whole is freed here.
  return start.toString();
}

}  // namespace toolbox::detail
