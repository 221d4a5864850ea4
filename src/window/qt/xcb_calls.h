#pragma once

#include <xcb/xcb.h>

#include <memory>

namespace brennik {

// The calls of libxcb that startup notification makes, looked up in the libxcb that Qt's xcb
// platform has loaded. Linked instead, the library would be in the program's own symbol
// lookups from its first instruction on, at some 0.15 million instructions for every start,
// for what only a click on a slot uses.
struct XcbCalls {
    decltype(&xcb_get_setup) getSetup;
    decltype(&xcb_setup_roots_iterator) setupRootsIterator;
    decltype(&xcb_screen_next) screenNext;
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_discard_reply) discardReply;
    decltype(&xcb_generate_id) generateId;
    decltype(&xcb_create_window) createWindow;
    decltype(&xcb_send_event) sendEvent;
    decltype(&xcb_destroy_window) destroyWindow;
    decltype(&xcb_flush) flush;
};

// The calls while the library stays loaded; none when no libxcb is loaded (another platform
// than xcb) or it lacks one of them.
std::unique_ptr<const XcbCalls> LoadedXcbCalls();

}  // namespace brennik
