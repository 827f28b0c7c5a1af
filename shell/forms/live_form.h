#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "forms/description.h"
#include "forms/form.h"

namespace toolbox::detail {

class SurfaceWidget;

// A form description realised with widgets: the one builder every program,
// the driver and the tests use.
class LiveForm {
 public:
  explicit LiveForm(const ToolDefinition& tool);
  ~LiveForm();
  LiveForm(const LiveForm&) = delete;
  LiveForm& operator=(const LiveForm&) = delete;

  // Shows the window at its start-up position, the focus on the control with
  // the lowest TabIndex.
  void Show();

  const ToolDefinition& Tool() const { return tool_; }
  QWidget* Window() const { return window_.get(); }
  SurfaceWidget* Client() const { return client_; }
  Form& TheForm() { return *form_; }
  const Form& TheForm() const { return *form_; }

  // The name of the control that has the focus, or "" when none has it.
  std::string FocusName() const;

 private:
  void Build();
  QWidget* ParentFor(const ObjectDescription& object) const;
  // By the builder of its type (forms/builders/), in its container.
  void BuildObject(const ObjectDescription& object);
  void RaiseControls();
  void LinkWheels();
  void ArrangeTabOrder();

  const ToolDefinition& tool_;
  std::unique_ptr<QWidget> window_;
  SurfaceWidget* client_ = nullptr;
  std::unique_ptr<Form> form_;
  std::map<std::string, QWidget*> inner_;  // container name -> where children go
  QPointer<QWidget> firstFocus_;           // the lowest TabIndex that can take it
};

}  // namespace toolbox::detail
