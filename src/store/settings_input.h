#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string_view>

#include "platform/file_read.h"
#include "platform/status.h"

namespace brennik {

// The stream buffers between the settings file and the field reader.

// The bytes of an open file. A failed read ends the input; error() then tells why.
class FileInput final : public std::streambuf {
public:
    explicit FileInput(platform::ReadableFile& file) : file_(file) {}
    const Status& error() const { return error_; }

protected:
    int_type underflow() override;

private:
    platform::ReadableFile& file_;
    Status error_ = Status::Ok();
    std::array<char, 16 * 1024> buffer_{};
};

// At most limit bytes of another stream buffer. cut() tells whether more was asked for
// than the limit lets through while the source still had bytes.
class LimitedInput final : public std::streambuf {
public:
    LimitedInput(std::streambuf& source, std::size_t limit) : source_(source), left_(limit) {}
    bool cut() const { return cut_; }
    // The bytes at the start, as far as one fill of the buffer reaches, and the way to
    // pass over some of them (a byte-order mark).
    std::string_view Head();
    void Skip(std::size_t count);

protected:
    int_type underflow() override;

private:
    std::streambuf& source_;
    std::size_t left_;
    bool cut_ = false;
    std::array<char, 16 * 1024> buffer_{};
};

// UTF-16 bytes of another stream buffer as UTF-8, so that the field reader finds the
// same commas, quotation marks and line ends. A lone surrogate, and an odd last byte,
// become U+FFFD.
class Utf16AsUtf8 final : public std::streambuf {
public:
    Utf16AsUtf8(std::streambuf& source, bool bigEndian) : source_(source), bigEndian_(bigEndian) {}

protected:
    int_type underflow() override;

private:
    // The next UTF-16 unit, or nothing at the end; an odd last byte gives U+FFFD.
    bool NextUnit(char32_t& unit);

    std::streambuf& source_;
    bool bigEndian_;
    bool pending_ = false;  // a unit read ahead after a lone high surrogate
    char32_t pendingUnit_ = 0;
    std::array<char, 4> buffer_{};
};

}  // namespace brennik
