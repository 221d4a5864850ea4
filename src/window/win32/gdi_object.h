#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace brennik::win32 {

// A GDI object (font, brush) deleted with the owner.
struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

using FontObject = GdiObject<HFONT>;
using BrushObject = GdiObject<HBRUSH>;

}  // namespace brennik::win32
