/*
 * Copies a window's painted client area into memory once, in the constructor, and answers
 * questions about its colours from that copy. The pixels lie row by row from the top, and the area
 * questions read them through At, so later painting doesn't change the answers.
 */
#include "client_capture.h"

#include <map>

namespace brennik::test {

ClientCapture::ClientCapture(HWND window) {
    // RDW_UPDATENOW makes the window and its children paint before the call returns, so the copy
    // isn't stale.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(window, &client);
    width_ = client.right;
    height_ = client.bottom;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC source = GetDC(window);
    const HDC memory = CreateCompatibleDC(source);
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, source, 0, 0, SRCCOPY);
    // GDI may batch the BitBlt; flushing finishes it before bits is read directly.
    GdiFlush();
    const auto* rows = static_cast<const DWORD*>(bits);
    // Rows of 32-bit pixels need no padding, so one running index covers the whole bitmap.
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const DWORD pixel = rows[i];  // 0x00RRGGBB in a DIB
        // Red and blue change places: 0x00FF8000 becomes 0x000080FF.
        pixels_[i] = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // A bitmap still selected into a device context can't be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
}

COLORREF ClientCapture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return CLR_INVALID;
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

// On a tie the lowest COLORREF wins, as the map is ordered and only a greater count replaces it;
// an empty area gives CLR_INVALID.
COLORREF ClientCapture::CommonColour(const RECT& area) const {
    std::map<COLORREF, int> counts;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ++counts[At(x, y)];
        }
    }
    COLORREF common = CLR_INVALID;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            common = colour;
            most = count;
        }
    }
    return common;
}

// An empty area counts as true, and a pixel outside the client area as CLR_INVALID.
bool ClientCapture::All(const RECT& area, COLORREF colour) const {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (At(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

bool ClientCapture::Any(const RECT& area, COLORREF colour) const {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (At(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace brennik::test
