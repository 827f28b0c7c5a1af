#include "forms/controls.h"

#include "forms/list_model.h"

namespace toolbox {

void ListBox::AddItem(std::string_view item) { model_->Append(item); }
void ListBox::Reserve(std::size_t items, std::size_t bytes) { model_->Reserve(items, bytes); }
void ListBox::Clear() { model_->Clear(); }
std::size_t ListBox::ListCount() const { return model_->Count(); }
std::string ListBox::List(std::size_t index) const { return std::string(model_->Line(index)); }

}  // namespace toolbox
