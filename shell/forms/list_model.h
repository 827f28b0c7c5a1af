#pragma once

#include <QAbstractListModel>
#include <string>
#include <string_view>

#include "forms/list_lines.h"

namespace toolbox::detail {

// The lines of a list box, for its view. Appends are announced to the view
// once the handler returns to the event loop, so a handler can add millions
// of lines without the view laying itself out after each one.
class ListModel : public QAbstractListModel {
 public:
  explicit ListModel(QObject* parent);
  ~ListModel() override;

  // Empties every list of the program: what a failed allocation does.
  static void ClearEvery();

  void Append(std::string_view line);
  void AppendRule(std::size_t count, LineRule rule);
  void Clear();
  std::size_t Count() const { return lines_.Count(); }
  std::string Line(std::size_t index) const;
  // The lines as they stand now; a copy that later changes do not touch.
  const ListLines& Lines() const { return lines_; }

  int rowCount(const QModelIndex& parent) const override;
  // The view asks for the index of every row as it lays out: answered here
  // without the general checks, as a flat list needs none but the bounds.
  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  void Announce();
  void AnnounceLater();

  ListLines lines_;
  std::size_t announced_ = 0;  // the rows the view knows of
  bool announcing_ = false;
  mutable std::string line_;  // the line data() reads into
};

}  // namespace toolbox::detail
