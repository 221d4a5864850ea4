#pragma once

#include <windows.h>

#include <vector>

namespace brennik::test {

// A window's client area as it is drawn, read back from the window's own surface after
// it has painted everything.
class ClientCapture {
public:
    explicit ClientCapture(HWND window);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The colour at x, y as 0x00BBGGRR.
    COLORREF At(int x, int y) const;
    COLORREF At(POINT point) const { return At(point.x, point.y); }
    // The colour most pixels of area have.
    COLORREF CommonColour(const RECT& area) const;
    // Whether every pixel of area has colour.
    bool All(const RECT& area, COLORREF colour) const;
    // Whether any pixel of area has colour.
    bool Any(const RECT& area, COLORREF colour) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

}  // namespace brennik::test
