#pragma once

#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

namespace toolbox::detail {

// The lines of a list box, packed into one buffer. Appends are announced to
// the view once the handler returns to the event loop, so a handler can add
// millions of lines without the view laying itself out after each one.
class ListModel : public QAbstractListModel {
 public:
  explicit ListModel(QObject* parent) : QAbstractListModel(parent) {}

  void Append(std::string_view line);
  // Makes room for `lines` more lines of `bytes` characters in all, so that
  // a handler that knows how much it will add pays for no regrowth.
  void Reserve(std::size_t lines, std::size_t bytes);
  void Clear();
  std::size_t Count() const { return offsets_.size(); }
  std::string_view Line(std::size_t index) const;

  int rowCount(const QModelIndex& parent) const override;
  // The view asks for the index of every row as it lays out: answered here
  // without the general checks, as a flat list needs none but the bounds.
  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  void Announce();

  std::string text_;
  std::vector<std::size_t> offsets_;  // start of each line in text_
  std::size_t announced_ = 0;
  bool announcing_ = false;
};

}  // namespace toolbox::detail
