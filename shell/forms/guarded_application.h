#pragma once

#include <QApplication>
#include <optional>

#include "startup/session_bus.h"
#include "startup/start_ahead.h"

namespace toolbox::detail {

// What every program begins before Qt starts, in this order. Every thread
// allocates from the one heap: a heap of its own reserves 64 MiB of address
// space per thread, so under a memory limit a thread of Qt's painting pool
// could fail to start, and a paint that waits for it would never end. The
// heap gives blocks below 2 MiB and keeps at most 4 MiB free at its top;
// larger blocks are mapped on their own and given back when freed. Both are
// fixed: left to itself, the C library raises them to the size of each large
// block freed, so that the same blocks of the next click stay in the heap,
// and memory grew on the first repeat of a click. Then the font
// configuration begins to load on a thread (StartAhead).
class BeforeQt {
 protected:
  BeforeQt();

  std::optional<StartAhead> ahead_;
};

// The application of every program and of the driver. A failed allocation in
// any event (a copy, a paint, a scroll, a layout) is treated as one in a
// click handler: the lists are emptied, which gives back what they held, the
// user is told, and the program goes on. Another runtime error that escapes
// an event is reported and ends the program, as one from a handler does.
// Qt's painting pool keeps one thread, started with the application (see the
// constructor); the session bus is connected on a thread meanwhile
// (SessionBusAhead), and that thread ends before the application does.
class GuardedApplication : private BeforeQt, public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::optional<SessionBusAhead> bus_;
};

// Gives the heap's free pages back to the system. What a click made its
// answer with is freed by the time the event loop takes its next event, but
// the heap keeps the pages it took: the next click finds them taken by what
// the last one kept (lines added to a list) and touches fresh ones, and the
// program grows by more than what it keeps.
void GiveBackFreeHeap();

// What a program says when an answer needed more memory than was left; its
// help lists it among the messages.
inline constexpr char kOutOfMemory[] = "NOT ENOUGH MEMORY";

// What a failed allocation leaves: every list emptied, then the message; for
// every failure, the first or any later one. `later`: both wait until the
// current event is done, for a failure inside a paint or a layout, where no
// list may change and no box may open.
void RecoverFromOutOfMemory(bool later);

}  // namespace toolbox::detail
