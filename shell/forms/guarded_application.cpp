#include "forms/guarded_application.h"

#include <malloc.h>
#include <QTimer>

#include <exception>
#include <new>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/list_model.h"

namespace toolbox::detail {

namespace {
constexpr const char* kOutOfMemory = "NOT ENOUGH MEMORY";
}

void RecoverFromOutOfMemory(bool later) {
  if (!later) {
    ListModel::ClearEvery();
    ShowMessage(kOutOfMemory);
    return;
  }
  // Once the current event is done, as a list may not change while its view
  // paints or lays out; one recovery for a run of failures (every row of a
  // paint, say).
  static bool pending = false;
  if (pending) return;
  pending = true;
  QTimer::singleShot(0, [] {
    pending = false;
    RecoverFromOutOfMemory(false);
  });
}

BeforeQt::BeforeQt() {
  mallopt(M_ARENA_MAX, 1);
  ahead_.emplace();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    RecoverFromOutOfMemory(true);
  } catch (const std::exception& error) {
    ShowMessage(error.what());
    EndProgram();
  }
  return false;
}

}  // namespace toolbox::detail
