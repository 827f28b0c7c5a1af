#include "forms/guarded_application.h"

#include <malloc.h>
#include <QThreadPool>
#include <QTimer>

#include <exception>
#include <new>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/list_model.h"

namespace toolbox::detail {

namespace {

// A recovery is waiting for the event loop; or could not even be asked for,
// for want of the little memory that asking takes.
bool pending = false;
bool unasked = false;

}  // namespace

void RecoverFromOutOfMemory(bool later) {
  if (!later) {
    ListModel::ClearEvery();
    ShowMessage(kOutOfMemory);
    return;
  }
  // Once the current event is done, as a list may not change while its view
  // paints or lays out; one recovery for a run of failures (every row of a
  // paint, say). Where asking fails too, the next event asks again, and a
  // failure after that is still answered.
  if (pending) return;
  try {
    QTimer::singleShot(0, [] {
      pending = false;
      RecoverFromOutOfMemory(false);
    });
    pending = true;
    unasked = false;
  } catch (const std::bad_alloc&) {
    unasked = true;
  }
}

void GiveBackFreeHeap() { malloc_trim(0); }

BeforeQt::BeforeQt() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
  ahead_.emplace();
}

// Qt splits a wide fill across its painting pool and waits for the pool to
// finish it. A thread started for it once memory is short could fail to
// start, and the paint would wait for ever: the pool has one thread, started
// now and kept, which works through a fill's parts in turn.
GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(1);
  pool->setExpiryTimeout(-1);
  StartPaintingThreads();
  ahead_->Ready();
  bus_.emplace();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool done = false;
  try {
    done = QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    RecoverFromOutOfMemory(true);
  } catch (const std::exception& error) {
    ShowMessage(error.what());
    EndProgram();
  }
  if (unasked) RecoverFromOutOfMemory(true);
  return done;
}

}  // namespace toolbox::detail
