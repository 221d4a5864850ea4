/*
 * Fills a table of libxcb functions by name from the copy already in the process. Each Find stores
 * one address in its field, and the table is handed out only when complete, so callers test the
 * table and not its single pointers.
 */
#include "window/qt/xcb_calls.h"

#include <dlfcn.h>

namespace brennik {
namespace {

// Function is deduced from the field, so the address gets the type that xcb.h declares.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace

std::unique_ptr<const XcbCalls> LoadedXcbCalls() {
    // Only a library already loaded: the handle keeps it so for as long as the program runs.
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return nullptr;
    }
    auto calls = std::make_unique<XcbCalls>();
    // The first missing name ends the chain with later fields unset; the table is then dropped.
    const bool found = Find(library, "xcb_get_setup", calls->getSetup) &&
                       Find(library, "xcb_setup_roots_iterator", calls->setupRootsIterator) &&
                       Find(library, "xcb_screen_next", calls->screenNext) &&
                       Find(library, "xcb_intern_atom", calls->internAtom) &&
                       Find(library, "xcb_intern_atom_reply", calls->internAtomReply) &&
                       Find(library, "xcb_discard_reply", calls->discardReply) &&
                       Find(library, "xcb_generate_id", calls->generateId) &&
                       Find(library, "xcb_create_window", calls->createWindow) &&
                       Find(library, "xcb_send_event", calls->sendEvent) &&
                       Find(library, "xcb_destroy_window", calls->destroyWindow) &&
                       Find(library, "xcb_flush", calls->flush);
    if (!found) {
        // Gives back the reference that dlopen took.
        dlclose(library);
        return nullptr;
    }
    return calls;
}

}  // namespace brennik
