#include "forms/list_copy.h"

#include <sys/mman.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "forms/copy_commands.h"
#include "forms/guarded_application.h"
#include "forms/in_parallel.h"
#include "forms/list_model.h"

namespace toolbox::detail {
namespace {

// Asks the system to back a large block, not yet written, by huge pages
// where it has them: ten million lines write 300 MB, and taking them as
// small pages costs several times the writing.
void AdviseHugePages(char* data, qsizetype bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kHuge = 2 << 20;
  if (bytes < static_cast<qsizetype>(8 * kHuge)) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kHuge - 1) & ~(kHuge - 1);
  const std::uintptr_t end = (start + static_cast<std::uintptr_t>(bytes)) & ~(kHuge - 1);
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)data, (void)bytes;
#endif
}

bool IsText(const QString& mimeType) {
  return mimeType == u"text/plain" || mimeType == u"text/plain;charset=utf-8";
}

void CopyLines(const QListView* view, const ListModel* model) {
  CopiedLines::Rows rows;
  for (const QItemSelectionRange& range : view->selectionModel()->selection())
    rows.emplace_back(range.top(), range.bottom());
  std::sort(rows.begin(), rows.end());
  if (rows.empty() && model->Count() > 0) rows.emplace_back(0, model->Count() - 1);
  QApplication::clipboard()->setMimeData(new CopiedLines(model->Lines(), std::move(rows)));
}

// UTF-8 text written once, in one pass, into one QByteArray allocated at
// the size expected. A text that outgrows it doubles it: the C library grows
// a large block in place or moves its pages, so no byte is copied again.
class TextBytes {
 public:
  explicit TextBytes(std::size_t expected) { Allocate(expected); }

  void AppendLine(std::string_view line) {
    if (static_cast<std::size_t>(end_ - at_) <= line.size())
      Allocate(std::max(2 * static_cast<std::size_t>(end_ - begin_),
                        static_cast<std::size_t>(at_ - begin_) + line.size() + 1));
    std::memcpy(at_, line.data(), line.size());
    at_ += line.size();
    *at_++ = '\n';
  }

  QByteArray Take() && {
    bytes_.resize(at_ - begin_);
    bytes_.squeeze();
    return std::move(bytes_);
  }

 private:
  // Room for `bytes` in all, the text written so far kept.
  void Allocate(std::size_t bytes) {
    const qsizetype used = at_ - begin_;
    bytes_.resize(used);
    bytes_.reserve(static_cast<qsizetype>(bytes));
    bytes_.resize(bytes_.capacity());
    begin_ = bytes_.data();
    at_ = begin_ + used;
    end_ = begin_ + bytes_.size();
    AdviseHugePages(begin_, bytes_.size());
  }

  QByteArray bytes_;
  char* begin_ = nullptr;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace

void AddCopyCommands(QListView* view, const ListModel* model) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  const CopyCommands commands = AddCopyCommandsTo(view);
  QObject::connect(commands.copy, &QAction::triggered, view,
                   [view, model] { CopyLines(view, model); });
  QObject::connect(commands.selectAll, &QAction::triggered, view, [view] { view->selectAll(); });
}

CopiedLines::CopiedLines(ListLines lines, Rows rows)
    : lines_(std::move(lines)), rows_(std::move(rows)) {}

bool CopiedLines::hasFormat(const QString& mimeType) const { return IsText(mimeType); }

// Both names of the one text, so that a program that asks for its encoding
// by name gets the bytes as they are made, with no conversion on either side.
QStringList CopiedLines::formats() const {
  return {QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8")};
}

template <typename Visit>
bool CopiedLines::ForEachLine(Visit visit) const {
  for (const auto& [first, last] : rows_)
    if (!lines_.ForEach(first, last, visit)) return false;
  return true;
}

std::size_t CopiedLines::ExpectedBytes() const {
  std::size_t count = 0;
  for (const auto& [first, last] : rows_) count += last - first + 1;
  const std::size_t samples = std::min<std::size_t>(count, 64);
  std::size_t sampled = 0, before = 0;  // the lines of the ranges passed
  auto range = rows_.begin();
  std::string line;
  for (std::size_t i = 0; i < samples; ++i) {
    const std::size_t at = i * count / samples;
    while (at >= before + range->second - range->first + 1)
      before += range->second - range->first + 1, ++range;
    lines_.Read(range->first + (at - before), line);
    sampled += line.size() + 1;
  }
  return samples == 0 ? 0 : sampled * count / samples;
}

QString CopiedLines::TextPrefix(qsizetype length) const {
  QString text;
  if (length <= 0) return text;
  ForEachLine([&](std::string_view line) {
    text.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    text.append(u'\n');
    return text.size() < length;
  });
  if (text.size() > length) text.truncate(length);
  return text;
}

QVariant CopiedLines::retrieveData(const QString& mimeType, QMetaType type) const {
  if (!IsText(mimeType)) return {};
  // Asked for by the clipboard's code, not ours: a failure is answered here.
  try {
    if (type.id() == QMetaType::QString) return Text();
    return Bytes();
  } catch (const std::bad_alloc&) {
    RecoverFromOutOfMemory(true);
    return {};
  }
}

QByteArray CopiedLines::Bytes() const {
  const Rows parts = Parts();
  const unsigned threads = ParallelThreads();
  if (parts.size() > 1 && threads > 1) {
    QByteArray text = InParts(parts, threads);
    if (!text.isNull()) return text;
  }
  return InOnePass();
}

CopiedLines::Rows CopiedLines::Parts() const {
  constexpr std::size_t kPartLines = 1 << 14;
  Rows parts;
  for (auto [first, last] : rows_)
    for (; first <= last; first += kPartLines)
      parts.emplace_back(first, std::min(last, first + kPartLines - 1));
  return parts;
}

// Made line by line into a block of the size that a sample of the lines
// foretells, grown as the text outgrows it.
QByteArray CopiedLines::InOnePass() const {
  // A little more than the sample says, so that a text a little longer
  // needs no second allocation; what is left over is given back.
  const std::size_t expected = ExpectedBytes();
  TextBytes text(expected + expected / 32);
  ForEachLine([&](std::string_view line) {
    text.AppendLine(line);
    return true;
  });
  return std::move(text).Take();
}

// Made in parts side by side, twice: first each part's size, then, into a
// block of the text's exact size, each part in its place. Each line is made
// twice, but on several processors at once, so that the text takes a
// fraction of the time of one pass, and its block holds no byte more than
// the text. Null where a part's lines came out longer or shorter the second
// time (a rule that does not give the same line for the same row).
QByteArray CopiedLines::InParts(const Rows& parts, unsigned threads) const {
  std::vector<std::size_t> ends(parts.size());
  InParallel(parts.size(), threads, [&](std::size_t i) {
    std::size_t bytes = 0;
    lines_.ForEach(parts[i].first, parts[i].second, [&](std::string_view line) {
      bytes += line.size() + 1;
      return true;
    });
    ends[i] = bytes;
  });
  for (std::size_t i = 1; i < ends.size(); ++i) ends[i] += ends[i - 1];

  QByteArray text(static_cast<qsizetype>(ends.back()), Qt::Uninitialized);
  char* const begin = text.data();
  AdviseHugePages(begin, text.size());
  std::atomic<bool> same = true;
  InParallel(parts.size(), threads, [&](std::size_t i) {
    char* at = begin + (i == 0 ? 0 : ends[i - 1]);
    char* const end = begin + ends[i];
    const bool fits = lines_.ForEach(parts[i].first, parts[i].second, [&](std::string_view line) {
      if (static_cast<std::size_t>(end - at) <= line.size()) return false;
      std::memcpy(at, line.data(), line.size());
      at += line.size();
      *at++ = '\n';
      return true;
    });
    if (!fits || at != end) same = false;
  });
  return same ? text : QByteArray();
}

QString CopiedLines::Text() const {
  QString text;
  // A character for each byte, as most lines are ASCII.
  text.reserve(static_cast<qsizetype>(ExpectedBytes()));
  ForEachLine([&](std::string_view line) {
    const auto size = static_cast<qsizetype>(line.size());
    if (std::all_of(line.begin(), line.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      text.append(QLatin1StringView(line.data(), size));
    else
      text.append(QString::fromUtf8(line.data(), size));
    text.append(u'\n');
    return true;
  });
  return text;
}

}  // namespace toolbox::detail
