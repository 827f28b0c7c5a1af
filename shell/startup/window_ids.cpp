#include "startup/window_ids.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <random>

#include "startup/xcb_replies.h"

namespace toolbox {

namespace {

// Ids taken at random past the first free one: up to this many.
constexpr std::uint32_t kRandomStep = 1024;

// The highest id of this connection's range that the window manager lists
// among the windows it manages (_NET_CLIENT_LIST on any root), or 0.
std::uint32_t HighestListedOfOurs(xcb_connection_t* connection) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const std::uint32_t base = setup->resource_id_base;
  const std::uint32_t mask = setup->resource_id_mask;
  const xcb_atom_t atom = WindowManagerAtomsOf(connection).clientList;
  if (atom == XCB_ATOM_NONE) return 0;  // no window manager set it
  std::uint32_t highest = 0;
  for (auto root = xcb_setup_roots_iterator(setup); root.rem > 0; xcb_screen_next(&root)) {
    const auto list = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root.data->root, atom, XCB_ATOM_WINDOW, 0, UINT32_MAX / 4),
        nullptr));
    if (!list || list->format != 32) continue;
    const auto* windows = static_cast<const std::uint32_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;
    for (int i = 0; i < count; ++i) {
      if ((windows[i] & ~mask) == base) highest = std::max(highest, windows[i] & mask);
    }
  }
  return highest;
}

}  // namespace

void ShunWindowIdsTheWindowManagerHolds() {
  if (qGuiApp == nullptr || QGuiApplication::platformName() != "xcb") return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  // No window of this program is shown yet: a window of its range that the
  // window manager lists is one it kept from a program that connected
  // before and was closed while its window was being framed.
  const std::uint32_t mask = xcb_get_setup(connection)->resource_id_mask;
  const std::uint32_t highest = HighestListedOfOurs(connection);
  std::uint32_t id = 0;
  do {
    id = xcb_generate_id(connection);
  } while (id != UINT32_MAX && (id & mask) <= highest);
  // The window manager may still be framing the window of a program that
  // ended as this one connected, and list it only later: a program that
  // starts as this one does would give its window that id. A few ids skipped
  // at random make that unlikely.
  std::random_device random;
  for (std::uint32_t n = random() % kRandomStep; n > 0 && id != UINT32_MAX; --n) {
    id = xcb_generate_id(connection);
  }
}

}  // namespace toolbox
