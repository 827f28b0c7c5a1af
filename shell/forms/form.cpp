/*
 * Owns a form's controls and menu items by name, and empties named boxes after a refused input.
 * Find and FindMenu return null for an unknown name, where Menu and Empty throw.
 */
#include "forms/form.h"

namespace toolbox {

MenuItem& Form::Menu(std::string_view name) const {
  MenuItem* item = FindMenu(name);
  if (item == nullptr)
    throw std::logic_error("the form has no such menu item: " + std::string(name));
  return *item;
}

void Form::Add(std::unique_ptr<Control> control) {
  const std::string name = control->Name();
  // A second control of the same name destroys the first, and references to it then dangle.
  controls_[name] = std::move(control);
}

void Form::Add(std::unique_ptr<MenuItem> item) {
  const std::string name = item->Name();
  menus_[name] = std::move(item);
}

Control* Form::Find(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second.get();
}

MenuItem* Form::FindMenu(std::string_view name) const {
  const auto found = menus_.find(name);
  return found == menus_.end() ? nullptr : found->second.get();
}

void Empty(const Form& form, std::initializer_list<std::string_view> boxesAndLists) {
  for (const std::string_view name : boxesAndLists) {
    Control* control = form.Find(name);
    // Casting null gives null, so an unknown name also reaches the throw, with the names before it
    // already emptied.
    if (auto* box = dynamic_cast<TextBox*>(control)) {
      box->SetText("");
    } else if (auto* list = dynamic_cast<ListBox*>(control)) {
      list->Clear();
    } else {
      throw std::logic_error("the form has no such text box or list box: " + std::string(name));
    }
  }
}

void Refuse(const Form& form, std::string_view message,
            std::initializer_list<std::string_view> emptied) {
  // The refused input stays in its boxes until the message is closed.
  ShowMessage(message);
  Empty(form, emptied);
}

}  // namespace toolbox
