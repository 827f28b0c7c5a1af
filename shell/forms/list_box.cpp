#include <QAbstractItemView>
#include <QScrollBar>

#include "forms/controls.h"
#include "forms/list_model.h"

namespace toolbox {

void ListBox::AddItem(std::string_view item) { model_->Append(item); }

void ListBox::AddItems(std::size_t count,
                       std::function<void(std::size_t row, std::string& line)> line) {
  model_->AppendRule(count, std::move(line));
}

void ListBox::Clear() {
  model_->Clear();
  // The view keeps its scroll position through a reset: the lines added next
  // are shown from the first.
  auto* view = static_cast<QAbstractItemView*>(Widget());
  view->verticalScrollBar()->setValue(0);
  view->horizontalScrollBar()->setValue(0);
}

std::size_t ListBox::ListCount() const { return model_->Count(); }
std::string ListBox::List(std::size_t index) const { return model_->Line(index); }

}  // namespace toolbox
