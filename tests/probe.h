#pragma once

// A tool's real form under test, worked through the same host as the form
// driver, with its results read straight from the controls: for checks that
// run a tool over many inputs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"

namespace toolbox::testing {

class Probe {
 public:
  explicit Probe(const std::string& tool)
      : host_(*Definition(tool),
              {.message = [this](const std::string& text,
                                 const std::string&) { messages_.push_back(text); },
               .end = nullptr}) {}

  void Type(const std::string& box, const std::string& text) { host_.Type(box, text); }
  void Click(const std::string& button) { host_.Click(button); }

  std::string Text(const std::string& box) { return host_.TheForm().Get<TextBox>(box).Text(); }
  std::vector<std::string> Items(const std::string& list) {
    const ListBox& box = host_.TheForm().Get<ListBox>(list);
    std::vector<std::string> items;
    for (std::size_t i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
    return items;
  }
  // The printed lines of the form, or of the picture box of that name.
  std::vector<std::string> Printed(const std::string& surface = "Form1") {
    Form& form = host_.TheForm();
    if (surface == "Form1") return form.PrintedLines();
    return form.Get<PictureBox>(surface).PrintedLines();
  }

  // The messages shown since the last call, in order.
  std::vector<std::string> TakeMessages() { return std::exchange(messages_, {}); }

 private:
  static const ToolDefinition* Definition(const std::string& tool) {
    const ToolDefinition* definition = FindTool(tool);
    if (definition == nullptr) throw std::logic_error("tool not built: " + tool);
    return definition;
  }

  std::vector<std::string> messages_;
  FormHost host_;
};

}  // namespace toolbox::testing
