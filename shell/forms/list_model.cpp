#include "forms/list_model.h"

#include <QMetaObject>

namespace toolbox::detail {

void ListModel::Append(std::string_view line) {
  offsets_.push_back(text_.size());
  text_.append(line);
  if (!announcing_) {
    announcing_ = true;
    QMetaObject::invokeMethod(this, &ListModel::Announce, Qt::QueuedConnection);
  }
}

void ListModel::Reserve(std::size_t lines, std::size_t bytes) {
  offsets_.reserve(offsets_.size() + lines);
  text_.reserve(text_.size() + bytes);
}

void ListModel::Clear() {
  if (offsets_.empty()) return;
  beginResetModel();
  text_.clear();
  text_.shrink_to_fit();
  offsets_.clear();
  offsets_.shrink_to_fit();
  announced_ = 0;
  endResetModel();
}

std::string_view ListModel::Line(std::size_t index) const {
  const std::size_t begin = offsets_[index];
  const std::size_t end = index + 1 < offsets_.size() ? offsets_[index + 1] : text_.size();
  return std::string_view(text_).substr(begin, end - begin);
}

void ListModel::Announce() {
  announcing_ = false;
  if (offsets_.size() <= announced_) return;
  beginInsertRows(QModelIndex(), static_cast<int>(announced_),
                  static_cast<int>(offsets_.size() - 1));
  announced_ = offsets_.size();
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
  const std::string_view line = Line(static_cast<std::size_t>(index.row()));
  return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace toolbox::detail
