#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/controls.h"
#include "forms/description.h"

namespace toolbox {

// The live form handed to every handler: the surface it prints on, and its
// controls by name. A name that the form lacks, or a control of another type,
// throws at once, so a misspelt name fails the first test that reaches it.
class Form : public Surface {
 public:
  explicit Form(detail::SurfaceWidget* client) : Surface(client) {}

  template <typename ControlType>
  ControlType& Get(std::string_view name) const {
    const auto found = controls_.find(std::string(name));
    auto* control =
        found == controls_.end() ? nullptr : dynamic_cast<ControlType*>(found->second.get());
    if (control == nullptr)
      throw std::logic_error("the form has no such control: " + std::string(name));
    return *control;
  }

  MenuItem& Menu(std::string_view name) const;

  // Used by the builder.
  void Add(std::unique_ptr<Control> control);
  void Add(std::unique_ptr<MenuItem> item);
  Control* Find(std::string_view name) const;
  MenuItem* FindMenu(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<Control>, std::less<>> controls_;
  std::map<std::string, std::unique_ptr<MenuItem>, std::less<>> menus_;
};

// A modal box with the text, one OK button, no icon, and the application
// title in its title bar; returns when it is closed.
void ShowMessage(std::string_view text);

// Each named text box set to "" and each named list box cleared, in the
// order given. A name that is no text box or list box of the form throws,
// as Get does.
void Empty(const Form& form, std::initializer_list<std::string_view> boxesAndLists);

// A refused input: the message, then each named box emptied.
void Refuse(const Form& form, std::string_view message,
            std::initializer_list<std::string_view> emptied);

// EndProgram, which ends the program at once, is declared with the tables
// (forms/description.h), so that an EXIT button's row can bind it.

// Handles pending events, repaints included, then returns.
void YieldToEvents();

// The hourglass pointer over the whole screen, and back to the default.
void ShowHourglass();
void RestorePointer();

}  // namespace toolbox
