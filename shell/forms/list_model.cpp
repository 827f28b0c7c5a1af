#include "forms/list_model.h"

#include <QMetaObject>
#include <climits>
#include <new>
#include <vector>

#include "forms/guarded_application.h"

namespace toolbox::detail {

namespace {
std::vector<ListModel*>& LiveModels() {
  static std::vector<ListModel*> models;
  return models;
}
}  // namespace

ListModel::ListModel(QObject* parent) : QAbstractListModel(parent) { LiveModels().push_back(this); }

ListModel::~ListModel() { std::erase(LiveModels(), this); }

void ListModel::ClearEvery() {
  for (ListModel* model : LiveModels()) model->Clear();
}

void ListModel::Append(std::string_view line) {
  lines_.Append(line);
  AnnounceLater();
}

void ListModel::AppendRule(std::size_t count, LineRule rule) {
  lines_.AppendRule(count, std::move(rule));
  AnnounceLater();
}

void ListModel::AnnounceLater() {
  if (announcing_) return;
  announcing_ = true;
  QMetaObject::invokeMethod(this, &ListModel::Announce, Qt::QueuedConnection);
}

void ListModel::Clear() {
  if (lines_.Count() == 0) return;
  // Lines not yet announced go too: the view learns of a reset, and the
  // announcement still queued finds nothing new.
  beginResetModel();
  lines_.Clear();
  announced_ = 0;
  endResetModel();
}

std::string ListModel::Line(std::size_t index) const {
  std::string line;
  lines_.Read(index, line);
  return line;
}

void ListModel::Announce() {
  announcing_ = false;
  // The view counts rows in an int: a list holds at most INT_MAX lines.
  const std::size_t count = std::min<std::size_t>(lines_.Count(), INT_MAX);
  if (count <= announced_) return;
  // The handler that added the lines is done, and what it made them with is
  // freed.
  GiveBackFreeHeap();
  beginInsertRows(QModelIndex(), static_cast<int>(announced_), static_cast<int>(count - 1));
  announced_ = count;
  endInsertRows();
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || column != 0 || row < 0 || static_cast<std::size_t>(row) >= announced_)
    return {};
  return createIndex(row, column);
}

int ListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(announced_);
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() ||
      static_cast<std::size_t>(index.row()) >= announced_) {
    return {};
  }
  // A failure is answered here, not thrown through the view's code, which
  // would leave what it holds behind.
  try {
    lines_.Read(static_cast<std::size_t>(index.row()), line_);
    return QString::fromUtf8(line_.data(), static_cast<qsizetype>(line_.size()));
  } catch (const std::bad_alloc&) {
    RecoverFromOutOfMemory(true);
    return {};
  }
}

}  // namespace toolbox::detail
