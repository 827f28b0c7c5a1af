#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace toolbox {

// A reply of libxcb, which is the caller's to free.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> Owned(Reply* reply) {
  return XcbReply<Reply>(reply, &std::free);
}

// The window manager's atoms that a start reads, XCB_ATOM_NONE where none
// has been made: asked for together the first time either is needed, in one
// round trip to the X server, and kept.
struct WindowManagerAtoms {
  xcb_atom_t clientList = XCB_ATOM_NONE;         // _NET_CLIENT_LIST
  xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;  // _NET_SUPPORTING_WM_CHECK
};
const WindowManagerAtoms& WindowManagerAtomsOf(xcb_connection_t* connection);

}  // namespace toolbox
