/*
 * Looks up two window manager atoms by sending both requests before it waits for either reply,
 * then serves the cached pair to later callers.
 */
#include "startup/xcb_replies.h"

#include <cstdint>
#include <string_view>

namespace toolbox {

namespace {

// Asks for the atom NAME, only if it exists: the reply comes later.
xcb_intern_atom_cookie_t AskForAtom(xcb_connection_t* connection, std::string_view name) {
  return xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data());
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked) {
  const auto reply = Owned(xcb_intern_atom_reply(connection, asked, nullptr));
  // A failed request, which gives no reply, reads the same as an atom that does not exist.
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

const WindowManagerAtoms& WindowManagerAtomsOf(xcb_connection_t* connection) {
  // Initialised once, from the first caller's connection: later calls ignore their argument, and
  // an atom made afterwards stays XCB_ATOM_NONE here.
  static const WindowManagerAtoms atoms = [connection] {
    const auto clientList = AskForAtom(connection, "_NET_CLIENT_LIST");
    const auto supportingWmCheck = AskForAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    return WindowManagerAtoms{.clientList = AtomOf(connection, clientList),
                              .supportingWmCheck = AtomOf(connection, supportingWmCheck)};
  }();
  return atoms;
}

}  // namespace toolbox
