#include "forms/list_copy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>
#include <new>
#include <string>

#include "forms/guarded_application.h"
#include "forms/list_model.h"

namespace toolbox::detail {
namespace {

bool IsText(const QString& mimeType) {
  return mimeType == u"text/plain" || mimeType == u"text/plain;charset=utf-8";
}

void CopyLines(const QListView* view, const ListModel* model) {
  std::vector<std::pair<std::size_t, std::size_t>> rows;
  for (const QItemSelectionRange& range : view->selectionModel()->selection())
    rows.emplace_back(range.top(), range.bottom());
  std::sort(rows.begin(), rows.end());
  if (rows.empty() && model->Count() > 0) rows.emplace_back(0, model->Count() - 1);
  QApplication::clipboard()->setMimeData(new CopiedLines(model->Lines(), std::move(rows)));
}

QAction* Command(QListView* view, const char* text, QKeySequence::StandardKey key) {
  auto* action = new QAction(QString::fromLatin1(text), view);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetShortcut);
  view->addAction(action);
  return action;
}

}  // namespace

void AddCopyCommands(QListView* view, const ListModel* model) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  QObject::connect(Command(view, "&Copy", QKeySequence::Copy), &QAction::triggered, view,
                   [view, model] { CopyLines(view, model); });
  QObject::connect(Command(view, "Select &All", QKeySequence::SelectAll), &QAction::triggered, view,
                   [view] { view->selectAll(); });
}

CopiedLines::CopiedLines(ListLines lines, std::vector<std::pair<std::size_t, std::size_t>> rows)
    : lines_(std::move(lines)), rows_(std::move(rows)) {}

bool CopiedLines::hasFormat(const QString& mimeType) const { return IsText(mimeType); }

QStringList CopiedLines::formats() const { return {QStringLiteral("text/plain")}; }

template <typename Visit>
void CopiedLines::ForEachLine(Visit visit) const {
  std::string line;
  for (const auto& [first, last] : rows_) {
    for (std::size_t row = first; row <= last; ++row) {
      lines_.Read(row, line);
      visit(line);
    }
  }
}

QString CopiedLines::TextPrefix(qsizetype length) const {
  QString text;
  std::string line;
  for (const auto& [first, last] : rows_) {
    for (std::size_t row = first; row <= last && text.size() < length; ++row) {
      lines_.Read(row, line);
      text.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
      text.append(u'\n');
    }
  }
  if (text.size() > length) text.truncate(length);
  return text;
}

QVariant CopiedLines::retrieveData(const QString& mimeType, QMetaType type) const {
  if (!IsText(mimeType)) return {};
  // Asked for by the clipboard's code, not ours: a failure is answered here.
  try {
    return Text(type);
  } catch (const std::bad_alloc&) {
    RecoverFromOutOfMemory(true);
    return {};
  }
}

QVariant CopiedLines::Text(QMetaType type) const {
  // Measured first, so that the text is allocated once at its full size.
  std::size_t bytes = 0;
  ForEachLine([&](const std::string& line) { bytes += line.size() + 1; });
  if (type.id() == QMetaType::QString) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes));
    ForEachLine([&](const std::string& line) {
      const bool ascii = std::all_of(line.begin(), line.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      if (ascii)
        text.append(QLatin1StringView(line.data(), static_cast<qsizetype>(line.size())));
      else
        text.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
      text.append(u'\n');
    });
    return text;
  }
  QByteArray text;
  text.reserve(static_cast<qsizetype>(bytes));
  ForEachLine([&](const std::string& line) {
    text.append(line.data(), static_cast<qsizetype>(line.size()));
    text.append('\n');
  });
  return text;
}

}  // namespace toolbox::detail
