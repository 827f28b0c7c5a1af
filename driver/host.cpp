#include "driver/host.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <map>
#include <string_view>
#include <utility>

#include "driver/dump.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/guarded_application.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"

namespace toolbox {
namespace {

// Without a screen Qt remarks on what it cannot do (window hints, runtime
// folders); only its errors matter to a scripted run.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

// The left button pressed and released at AT in WIDGET.
void LeftClick(QWidget* widget, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

}  // namespace

HeadlessApplication::HeadlessApplication(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  app_ = std::make_unique<detail::GuardedApplication>(argc, argv);
  detail::PrepareApplication();
}

HeadlessApplication::~HeadlessApplication() = default;

FormHost::FormHost(const ToolDefinition& tool, Events events) {
  auto& hooks = detail::Hooks();
  hooks.message = events.message;
  hooks.end = [this, end = events.end] {
    ended_ = true;
    if (end) end();
  };
  live_ = detail::OpenForm(tool);
  QCoreApplication::processEvents();
}

FormHost::~FormHost() {
  live_.reset();
  auto& hooks = detail::Hooks();
  hooks.message = nullptr;
  hooks.end = nullptr;
}

Form& FormHost::TheForm() { return live_->TheForm(); }

void FormHost::Type(const std::string& control, const std::string& text) {
  auto* box = dynamic_cast<TextBox*>(live_->TheForm().Find(control));
  if (box == nullptr) throw HostError("not a text box: " + control);
  box->SetText(text);
  // Typed text leaves the caret after its last character, in view.
  if (auto* line = qobject_cast<QLineEdit*>(box->Widget())) line->end(false);
  QCoreApplication::processEvents();
}

double FormHost::Click(const std::string& control) {
  Form& form = live_->TheForm();
  const auto start = std::chrono::steady_clock::now();
  if (auto* button = dynamic_cast<CommandButton*>(form.Find(control))) {
    // A mouse click moves the focus to the button first, as on screen.
    auto* widget = static_cast<QPushButton*>(button->Widget());
    if (widget->isEnabled()) widget->setFocus(Qt::MouseFocusReason);
    widget->click();
  } else if (MenuItem* item = form.FindMenu(control)) {
    item->Action()->trigger();
  } else {
    throw HostError("not a command button or menu item: " + control);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QCoreApplication::processEvents();
  return seconds;
}

void FormHost::Scroll(const std::string& control, int value) {
  auto* bar = dynamic_cast<VScrollBar*>(live_->TheForm().Find(control));
  if (bar == nullptr) throw HostError("not a scroll bar: " + control);
  bar->Drag(value);
  QCoreApplication::processEvents();
}

// The press lands on the row's lowest line of pixels, where a view that
// rounded to the nearer row would pick the next one.
void FormHost::ClickRow(const std::string& control, int row) {
  auto* list = dynamic_cast<ListBox*>(live_->TheForm().Find(control));
  if (list == nullptr) throw HostError("not a list box: " + control);
  auto* view = static_cast<QAbstractItemView*>(list->Widget());
  const QModelIndex index = view->model()->index(row, 0);
  QWidget* area = view->viewport();
  const QRect shown = view->visualRect(index) & area->rect();
  if (!index.isValid() || shown.isEmpty() || !view->isVisible()) {
    throw HostError("row " + std::to_string(row) + " of " + control + " is not shown");
  }
  if (!view->isEnabled()) return;
  // A mouse click moves the focus to the list first, as on screen.
  view->setFocus(Qt::MouseFocusReason);
  const QPoint at(shown.left() + std::min(4, shown.width() - 1), shown.bottom());
  LeftClick(area, at);
  QCoreApplication::processEvents();
}

// The press lands at the line's middle height, at its left end where nothing
// covers the surface, as a user clicks the text; a press beyond the printed
// lines clicks where a line would stand.
void FormHost::ClickLine(const std::string& control, int line) {
  detail::SurfaceWidget* surface = nullptr;
  if (control == live_->Tool().form.name) {
    surface = live_->Client();
  } else if (auto* picture = dynamic_cast<PictureBox*>(live_->TheForm().Find(control))) {
    surface = picture->SurfaceWidget();
  } else {
    throw HostError("not a form or picture box: " + control);
  }
  const int height = surface->LineHeight();
  const QRect shown = QRect(0, line * height, surface->width(), height) & surface->ShownRect();
  if (line < 0 || shown.isEmpty() || !surface->isVisible()) {
    throw HostError("line " + std::to_string(line) + " of " + control + " is not shown");
  }
  const int y = shown.center().y();
  int x = shown.left();
  while (x <= shown.right() && surface->childAt(x, y) != nullptr) ++x;
  if (x > shown.right()) {
    throw HostError("line " + std::to_string(line) + " of " + control + " is covered");
  }
  if (!surface->isEnabled()) return;
  LeftClick(surface, QPoint(x, y));
  QCoreApplication::processEvents();
}

namespace {

struct Press {
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers;
  QString text;  // the character the key types, if any
};

// "Shift+Down", "Ctrl+C", "Tab" as the key and what it types.
Press ParseKey(const std::string& name) {
  static const std::map<std::string, std::pair<Qt::Key, const char*>> kKeys = {
      {"Tab", {Qt::Key_Tab, "\t"}},         {"Return", {Qt::Key_Return, "\r"}},
      {"Escape", {Qt::Key_Escape, "\x1b"}}, {"PageDown", {Qt::Key_PageDown, ""}},
      {"PageUp", {Qt::Key_PageUp, ""}},     {"End", {Qt::Key_End, ""}},
      {"Home", {Qt::Key_Home, ""}},         {"Up", {Qt::Key_Up, ""}},
      {"Down", {Qt::Key_Down, ""}},         {"Left", {Qt::Key_Left, ""}},
      {"Right", {Qt::Key_Right, ""}},       {"F1", {Qt::Key_F1, ""}}};
  Press press;
  std::string rest = name;
  for (const auto& [prefix, modifier] :
       {std::pair{"Shift+", Qt::ShiftModifier}, std::pair{"Ctrl+", Qt::ControlModifier}}) {
    if (rest.starts_with(prefix) && rest.size() > std::string_view(prefix).size()) {
      press.modifiers |= modifier;
      rest.erase(0, std::string_view(prefix).size());
    }
  }
  if (const auto found = kKeys.find(rest); found != kKeys.end()) {
    press.key = found->second.first;
    press.text = QString::fromLatin1(found->second.second);
  } else if (rest.size() == 1 && rest[0] >= 'A' && rest[0] <= 'Z') {
    press.key = static_cast<Qt::Key>(Qt::Key_A + (rest[0] - 'A'));
    // With Ctrl the key types its control character, as a keyboard's does.
    const char typed = press.modifiers & Qt::ControlModifier ? static_cast<char>(rest[0] - 'A' + 1)
                       : press.modifiers & Qt::ShiftModifier
                           ? rest[0]
                           : static_cast<char>(rest[0] - 'A' + 'a');
    press.text = QString(QChar::fromLatin1(typed));
  } else {
    throw HostError("unknown key: " + name);
  }
  return press;
}

}  // namespace

// A key reaches the form as one from the keyboard does: through the window,
// which hands it to the control with the focus, carrying the character the key
// types. That control decides what the key does (a multi-line box that let Tab
// type a tab would keep it); only what it leaves goes on to the window. While
// a window of the form's own (its help) is the active one, the key goes there.
void FormHost::Key(const std::string& key) {
  const Press pressed = ParseKey(key);
  QWidget* target = live_->Window();
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active->isVisible() && active->parentWidget() == target) target = active;
  QWindow* window = target->windowHandle();
  if (window == nullptr) throw HostError("the form has no window");
  QKeyEvent press(QEvent::KeyPress, pressed.key, pressed.modifiers, pressed.text);
  QKeyEvent release(QEvent::KeyRelease, pressed.key, pressed.modifiers, pressed.text);
  QCoreApplication::sendEvent(window, &press);
  QCoreApplication::sendEvent(window, &release);
  QCoreApplication::processEvents();
}

std::string FormHost::Dump() const { return DumpForm(*live_); }
void FormHost::Dump(std::ostream& out) const { DumpForm(*live_, out); }

void FormHost::Shot(const std::string& file) const {
  // What the step posted is done first (a list's rows announced, then its
  // layout and scroll bars), so the picture shows what a screen would.
  for (int pass = 0; pass < 100; ++pass) {
    QCoreApplication::sendPostedEvents();
    if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) break;
  }
  const QPixmap pixels = live_->Client()->grab();
  if (!pixels.save(QString::fromStdString(file), "PNG")) throw HostError("cannot write " + file);
}

}  // namespace toolbox
