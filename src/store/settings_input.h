#pragma once

#include <array>
#include <cstddef>

#include "platform/file_read.h"
#include "platform/status.h"
#include "store/byte_input.h"

namespace brennik {

// The byte inputs between the settings file and the field reader.

// The bytes of an open file. A failed read ends the input; error() then tells why.
class FileInput final : public ByteInput {
public:
    explicit FileInput(platform::ReadableFile& file) : file_(file) {}
    Status failure() const override { return error_; }

protected:
    bool Refill() override;

private:
    platform::ReadableFile& file_;
    Status error_ = Status::Ok();
    std::array<char, 16 * 1024> buffer_{};
};

// At most limit bytes of another input. cut() tells whether more was asked for than the
// limit lets through while the source still had bytes.
class LimitedInput final : public ByteInput {
public:
    LimitedInput(ByteInput& source, std::size_t limit) : source_(source), left_(limit) {}
    bool cut() const { return cut_; }
    // Lets the rest of the source through (what follows the records, for a save).
    void Lift() { left_ = static_cast<std::size_t>(-1); }
    Status failure() const override { return source_.failure(); }

protected:
    bool Refill() override;

private:
    ByteInput& source_;
    std::size_t left_;
    bool cut_ = false;
    std::array<char, 16 * 1024> buffer_{};
};

// UTF-16 bytes of another input as UTF-8, so that the field reader finds the same commas,
// quotation marks and line ends. A lone surrogate is written in its three-byte form (see
// settings_encoding.h); an odd last byte becomes U+FFFD.
class Utf16AsUtf8 final : public ByteInput {
public:
    Utf16AsUtf8(ByteInput& source, bool bigEndian) : source_(source), bigEndian_(bigEndian) {}
    Status failure() const override { return source_.failure(); }

protected:
    bool Refill() override;

private:
    // The next UTF-16 unit, or nothing at the end; an odd last byte gives U+FFFD.
    bool NextUnit(char32_t& unit);

    ByteInput& source_;
    bool bigEndian_;
    bool pending_ = false;  // a unit read ahead after a lone high surrogate
    char32_t pendingUnit_ = 0;
    std::array<char, 4> buffer_{};
};

}  // namespace brennik
