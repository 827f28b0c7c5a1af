#include "startup/session_bus.h"

#include <QDBusConnection>
#include <system_error>

#include "startup/start_ahead.h"

namespace toolbox {

SessionBusAhead::SessionBusAhead() {
  if (!WindowsAreFramedFirst()) return;
  try {
    bus_ = std::thread([here = CurrentProcessor()] {
      KeepOffProcessor(here);
      QDBusConnection::sessionBus();
    });
  } catch (const std::system_error&) {
    // No thread to spare: the bridge connects when it needs the bus.
  }
}

SessionBusAhead::~SessionBusAhead() {
  if (bus_.joinable()) bus_.join();
}

}  // namespace toolbox
