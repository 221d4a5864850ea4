// Converts XPM images of at most 16 colours into one Windows icon file: one 4-bit image
// with its AND mask per XPM, in the order given. Colour "None" is transparent.
// Usage: xpm2ico OUTPUT.ico INPUT.xpm...
// Built for the machine that runs the build, so it uses only the standard library.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each input file is read whole, reduced to its quoted strings, and parsed into an Image of
// palette indices; the Images are then serialised in argument order into one byte string. Parsing
// does the checking: it throws on malformed input, and the writing half relies on what it let
// through, namely sizes from 1 to 256, a palette of at most 16 entries and a full grid of pixels.
// Nothing is shared between the steps except the values passed along. The output file is opened
// only after the whole icon exists in memory.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// An image as palette indices; kTransparent marks a "None" pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;
    // Holds width * height entries once parsed, each a valid position in palette or kTransparent.
    std::vector<int> pixels;  // row by row, top row first
};

// Negative, so it can't collide with a palette index.
constexpr int kTransparent = -1;
// The most that a 4-bit pixel can address, and also the fixed length of the palette written for
// each image.
constexpr int kMaxColours = 16;

// The texts between double quotes of an XPM file, in order (comments skipped).
std::vector<std::string> QuotedStrings(const std::string& source) {
    std::vector<std::string> strings;
    std::size_t at = 0;
    while (at < source.size()) {
        if (source.compare(at, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", at + 2);
            // A comment that is never closed swallows the rest of the source without an error,
            // unlike an unclosed string.
            at = end == std::string::npos ? source.size() : end + 2;
        } else if (source[at] == '"') {
            const std::size_t end = source.find('"', at + 1);
            if (end == std::string::npos) {
                throw std::runtime_error("unterminated string");
            }
            strings.push_back(source.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            ++at;
        }
    }
    return strings;
}

// Accepts either case and throws on anything else, which is how ParseColour rejects a value of the
// right length with bad digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    throw std::runtime_error(std::string("not a hex digit: ") + c);
}

// "#RGB", "#RRGGBB" or "#RRRRGGGGBBBB"; nothing for "None".
std::optional<Rgb> ParseColour(const std::string& value) {
    if (value == "None" || value == "none") {
        return std::nullopt;
    }
    // The length must be 1 plus a multiple of three, so that the digits split evenly between the
    // components and the indexing below stays inside the string.
    if (value.empty() || value[0] != '#' || (value.size() - 1) % 3 != 0 || value.size() < 4) {
        throw std::runtime_error("colour not in #RRGGBB form: " + value);
    }
    const std::size_t digits = (value.size() - 1) / 3;
    auto component = [&](std::size_t index) {
        int v = 0;
        // Only the two leading digits of a component count, so the wide form loses its low bits:
        // "#FFFF80800000" gives 255, 128, 0.
        for (std::size_t i = 0; i < std::min<std::size_t>(digits, 2); ++i) {
            v = v * 16 + HexDigit(value[1 + index * digits + i]);
        }
        // A single digit is doubled, as 17 is 0x11: in "#F80", F becomes 255 and 8 becomes 136, so
        // the short form still reaches full intensity.
        return static_cast<std::uint8_t>(digits == 1 ? v * 17 : v);
    };
    return Rgb{component(0), component(1), component(2)};
}

// The value of the "c" (colour) key of a colour line after its pixel characters.
std::string ColourKeyValue(const std::string& definition) {
    std::istringstream words(definition);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) {
        tokens.push_back(word);
    }
    // Stops one short of the end, so that a "c" found here has a word after it to return.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i] == "c") {
            return tokens[i + 1];
        }
    }
    throw std::runtime_error("colour line without a c key: " + definition);
}

Image ParseXpm(const std::string& source) {
    const std::vector<std::string> strings = QuotedStrings(source);
    if (strings.empty()) {
        throw std::runtime_error("no XPM values");
    }
    std::istringstream values(strings[0]);
    Image image;
    int colours = 0;
    int charsPerPixel = 0;
    // Reads just the first four numbers; anything after them in the string is ignored. The upper
    // limit of 256 is the largest size the one-byte fields in IconFile can express.
    if (!(values >> image.width >> image.height >> colours >> charsPerPixel) || image.width <= 0 ||
        image.height <= 0 || image.width > 256 || image.height > 256 || charsPerPixel <= 0) {
        throw std::runtime_error("bad XPM values: " + strings[0]);
    }
    const auto cpp = static_cast<std::size_t>(charsPerPixel);
    // Checked before any indexing below. Extra strings after the pixel rows are allowed and
    // ignored.
    if (strings.size() <
        1 + static_cast<std::size_t>(colours) + static_cast<std::size_t>(image.height)) {
        throw std::runtime_error("XPM has fewer lines than it announces");
    }
    std::map<std::string, int> indexOf;
    for (int i = 0; i < colours; ++i) {
        const std::string& line = strings[1 + static_cast<std::size_t>(i)];
        if (line.size() < cpp) {
            throw std::runtime_error("short colour line: " + line);
        }
        // The pixel characters are cut off by position before the split into words, since they may
        // themselves be spaces or the letter c.
        const std::optional<Rgb> colour = ParseColour(ColourKeyValue(line.substr(cpp)));
        int index = kTransparent;
        if (colour) {
            index = static_cast<int>(image.palette.size());
            // Keys with the same colour share one palette entry, so the limit of 16 applies to
            // distinct colours. A file with 18 keys, one of them "None" and two of them equal,
            // still fits with 16 entries.
            for (std::size_t p = 0; p < image.palette.size(); ++p) {
                if (image.palette[p] == *colour) {
                    index = static_cast<int>(p);
                }
            }
            if (index == static_cast<int>(image.palette.size())) {
                image.palette.push_back(*colour);
            }
        }
        // If a key is defined twice, the later definition wins.
        indexOf[line.substr(0, cpp)] = index;
    }
    if (image.palette.size() > kMaxColours) {
        throw std::runtime_error("more than 16 colours");
    }
    for (int row = 0; row < image.height; ++row) {
        const std::string& line = strings[1 + static_cast<std::size_t>(colours + row)];
        // The exact length guarantees width entries per row, which the y * width + x lookup in
        // IconImage depends on. With 2 characters per pixel and a width of 3, a row must have 6
        // characters.
        if (line.size() != cpp * static_cast<std::size_t>(image.width)) {
            throw std::runtime_error("pixel row of the wrong length: " + line);
        }
        for (std::size_t at = 0; at < line.size(); at += cpp) {
            const auto found = indexOf.find(line.substr(at, cpp));
            if (found == indexOf.end()) {
                throw std::runtime_error("pixel of an undefined colour in row " +
                                         std::to_string(row));
            }
            image.pixels.push_back(found->second);
        }
    }
    return image;
}

// Writes the lowest byte first whatever the byte order of the build machine: 744 (0x2E8) in 4
// bytes comes out as E8 02 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// Rounds up to a multiple of 4 bytes. A width of 20 takes 80 bits at 4 bits per pixel, hence 12
// bytes, and 20 bits in the mask, hence 4 bytes.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
    const auto bits = static_cast<std::uint32_t>(width * bitsPerPixel);
    return (bits + 31u) / 32u * 4u;  // rows of whole 32-bit words
}

// The image as it stands in an icon file: header, palette, colour bits and AND mask,
// both bottom row first.
std::string IconImage(const Image& image) {
    const std::uint32_t colourRow = RowBytes(image.width, 4);
    const std::uint32_t maskRow = RowBytes(image.width, 1);
    const auto height = static_cast<std::uint32_t>(image.height);
    std::string out;
    PutLittleEndian(out, 40, 4);  // biSize
    PutLittleEndian(out, static_cast<std::uint32_t>(image.width), 4);
    PutLittleEndian(out, height * 2, 4);                      // colour bits and mask
    PutLittleEndian(out, 1, 2);                               // planes
    PutLittleEndian(out, 4, 2);                               // bits per pixel
    PutLittleEndian(out, 0, 4);                               // no compression
    PutLittleEndian(out, (colourRow + maskRow) * height, 4);  // biSizeImage
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, kMaxColours, 4);  // palette entries
    PutLittleEndian(out, 0, 4);
    // Always writes 16 entries, padding with black, because the header above announces that many
    // and the pixel data must start right after them.
    for (int i = 0; i < kMaxColours; ++i) {
        const Rgb colour = static_cast<std::size_t>(i) < image.palette.size()
                               ? image.palette[static_cast<std::size_t>(i)]
                               : Rgb{};
        // Palette entries are stored blue first, with a fourth byte that stays zero.
        out.push_back(static_cast<char>(colour.blue));
        out.push_back(static_cast<char>(colour.green));
        out.push_back(static_cast<char>(colour.red));
        out.push_back('\0');
    }
    auto pixel = [&](int x, int y) {
        return image.pixels[static_cast<std::size_t>(y * image.width + x)];
    };
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row(colourRow, '\0');
        for (int x = 0; x < image.width; ++x) {
            const int index = pixel(x, y) == kTransparent ? 0 : pixel(x, y);
            // The left pixel of each pair takes the high half of the byte: x = 4 goes to the high
            // half of byte 2, x = 5 to its low half.
            const auto shift = x % 2 == 0 ? 4 : 0;
            row[static_cast<std::size_t>(x / 2)] =
                static_cast<char>(static_cast<unsigned char>(row[static_cast<std::size_t>(x / 2)]) |
                                  (index << shift));
        }
        out += row;
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int x = 0; x < image.width; ++x) {
            if (pixel(x, y) == kTransparent) {
                const auto byte = static_cast<std::size_t>(x / 8);
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. A set bit
                // marks the pixel as transparent.
                row[byte] =
                    static_cast<char>(static_cast<unsigned char>(row[byte]) | (0x80 >> (x % 8)));
            }
        }
        out += row;
    }
    return out;
}

// Directory entries and image data grow in separate strings, because the entries must all come
// before the first image.
std::string IconFile(const std::vector<Image>& images) {
    std::string header;
    PutLittleEndian(header, 0, 2);  // reserved
    PutLittleEndian(header, 1, 2);  // an icon
    PutLittleEndian(header, static_cast<std::uint32_t>(images.size()), 2);
    std::string data;
    // Data begins after the 6-byte header and 16 bytes per entry. With two 32x32 images the first
    // starts at 38 and, being 744 bytes long (40 + 64 + 640), puts the second at 782.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const Image& image : images) {
        const std::string bits = IconImage(image);
        // A width or height of 256 is written as 0.
        header.push_back(static_cast<char>(image.width % 256));
        header.push_back(static_cast<char>(image.height % 256));
        header.push_back(static_cast<char>(kMaxColours));
        header.push_back('\0');
        PutLittleEndian(header, 1, 2);  // planes
        PutLittleEndian(header, 4, 2);  // bits per pixel
        PutLittleEndian(header, static_cast<std::uint32_t>(bits.size()), 4);
        PutLittleEndian(header, offset, 4);
        offset += static_cast<std::uint32_t>(bits.size());
        data += bits;
    }
    return header + data;
}

// Binary mode keeps the bytes as they are. An empty file yields an empty string, which ParseXpm
// then rejects.
std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + name);
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: xpm2ico OUTPUT.ico INPUT.xpm...\n";
        return 2;
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::vector<Image> images;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // The first bad input ends the run, before the output file has been touched.
        try {
            images.push_back(ParseXpm(ReadFile(arguments[i])));
        } catch (const std::exception& error) {
            std::cerr << "xpm2ico: " << arguments[i] << ": " << error.what() << "\n";
            return 1;
        }
    }
    const std::string icon = IconFile(images);
    std::ofstream out(arguments[0], std::ios::binary);
    out.write(icon.data(), static_cast<std::streamsize>(icon.size()));
    // Closing flushes the buffer, so a write that fails only at that point, such as on a full
    // disk, is still seen by the check below.
    out.close();
    if (!out) {
        std::cerr << "xpm2ico: cannot write " << arguments[0] << "\n";
        return 1;
    }
    return 0;
}
