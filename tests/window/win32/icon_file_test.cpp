// The icon file that xpm2ico makes from two test images is read by Windows as two 4-bit
// images whose colours and transparent pixels are those of the XPM images.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_folder.h"
#include "support/temp_folder.h"

namespace {

// Going through std::vector<BYTE> makes each byte unsigned, so the shifts in ReadIcon put
// multi-byte numbers together without sign extension of values above 0x7F.
std::vector<BYTE> IconFileBytes() {
    const std::u16string folder = brennik::platform::ApplicationFolder();
    const std::string bytes = brennik::test::ReadBytes(folder + u"\\quadrants.ico");
    return std::vector<BYTE>(bytes.begin(), bytes.end());
}

// The colour of every pixel (0x00RRGGBB) and whether the mask leaves it transparent.
struct Pixels {
    // The side of the square image in pixels. Both vectors hold size * size entries row by row
    // from the top, so (1, 2) of a 16-pixel image is entry 33; they stay empty when ReadIcon
    // fails.
    int size = 0;
    std::vector<COLORREF> colour;
    std::vector<bool> transparent;
    COLORREF At(int x, int y) const { return colour[static_cast<std::size_t>(y * size + x)]; }
    bool ClearAt(int x, int y) const { return transparent[static_cast<std::size_t>(y * size + x)]; }
};

// Also serves the one-bit mask: GetDIBits converts it to 32 bits, where a set bit arrives as
// white. Rows of 32-bit pixels need no padding, so size * size values hold the whole image.
std::vector<DWORD> BitmapRows(HBITMAP bitmap, int size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(static_cast<std::size_t>(size * size));
    HDC screen = GetDC(nullptr);
    const int rows =
        GetDIBits(screen, bitmap, 0, static_cast<UINT>(size), bits.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(rows, size);
    return bits;
}

// Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value. The caller notices a failed read by the empty vectors.
Pixels ReadIcon(int size) {
    std::vector<BYTE> file = IconFileBytes();
    EXPECT_FALSE(file.empty());
    Pixels pixels;
    pixels.size = size;
    if (file.size() < 6) {
        return pixels;
    }
    // The file's directory has the layout of a resource directory but 32-bit offsets:
    // find the entry of this size by hand.
    const int count = file[4] | (file[5] << 8);
    for (int i = 0; i < count; ++i) {
        // Entries of 16 bytes follow the 6-byte header, so the second one starts at byte 22.
        const BYTE* entry = file.data() + 6 + 16 * i;
        if (entry[0] != size) {
            continue;
        }
        EXPECT_EQ(entry[2], 16);                   // colours
        EXPECT_EQ(entry[6] | (entry[7] << 8), 4);  // bits per pixel
        // Little-endian. The top byte is widened to DWORD before its shift, since a value from
        // 0x80 up would not fit in an int.
        const DWORD length =
            entry[8] | (entry[9] << 8) | (entry[10] << 16) | (static_cast<DWORD>(entry[11]) << 24);
        const DWORD offset = entry[12] | (entry[13] << 8) | (entry[14] << 16) |
                             (static_cast<DWORD>(entry[15]) << 24);
        HICON icon = CreateIconFromResourceEx(file.data() + offset, length, TRUE, 0x00030000, size,
                                              size, LR_DEFAULTCOLOR);
        EXPECT_NE(icon, nullptr);
        if (icon == nullptr) {
            return pixels;
        }
        ICONINFO info{};
        EXPECT_TRUE(GetIconInfo(icon, &info));
        // GetIconInfo hands out copies of both bitmaps, which is why they are deleted separately
        // from the icon.
        const std::vector<DWORD> colour = BitmapRows(info.hbmColor, size);
        const std::vector<DWORD> mask = BitmapRows(info.hbmMask, size);
        for (std::size_t p = 0; p < colour.size(); ++p) {
            pixels.colour.push_back(colour[p] & 0xFFFFFFu);
            pixels.transparent.push_back((mask[p] & 0xFFFFFFu) != 0);
        }
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
        return pixels;
    }
    ADD_FAILURE() << "no " << size << " x " << size << " image";
    return pixels;
}

class IconFileImage : public ::testing::TestWithParam<int> {};

TEST_P(IconFileImage, HasTheColoursAndTransparencyOfItsXpm) {
    const int n = GetParam();
    const Pixels pixels = ReadIcon(n);
    // Stops here on a failed read, before At and ClearAt index the vectors unchecked.
    ASSERT_EQ(pixels.colour.size(), static_cast<std::size_t>(n * n));
    // Written as 0xRRGGBB, the order of 32-bit DIB pixels. The RGB macro puts red in the low byte
    // and would swap red and blue.
    constexpr COLORREF kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;
    EXPECT_EQ(pixels.At(0, 0), kRed);
    EXPECT_EQ(pixels.At(1, 0), kBlack);
    EXPECT_EQ(pixels.At(n / 2 - 1, n / 2 - 1), kRed);
    EXPECT_EQ(pixels.At(0, n - 1), kBlue);
    EXPECT_EQ(pixels.At(n - 1, n - 1), kWhite);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Only the upper right quadrant is transparent: for n = 32, x from 16 to 31 and y from
            // 0 to 15.
            const bool clear = y < n / 2 && x >= n / 2;
            EXPECT_EQ(pixels.ClearAt(x, y), clear) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconFileImage, ::testing::Values(32, 16));

}  // namespace
