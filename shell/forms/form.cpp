/*
 * Keeps the live form's controls and menu items in two maps by name, which own them, and offers
 * lookups that return null or throw.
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
  // A second control with the same name replaces the first and destroys it.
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

void Refuse(const Form& form, std::string_view message,
            std::initializer_list<std::string_view> emptied) {
  ShowMessage(message);
  // The boxes are emptied only after the message is closed; a name that is no text box throws from
  // Get.
  for (const std::string_view box : emptied) form.Get<TextBox>(box).SetText("");
}

}  // namespace toolbox
