#pragma once

#include <cstddef>
#include <string_view>

#include "platform/status.h"

namespace brennik {

// A source of bytes taken one at a time through a buffer that a subclass refills. The
// settings reader needs no more than this of its input; the standard stream buffers would
// also set up the C++ locale, whose facets alone cost the program hundreds of kilobytes.
class ByteInput {
public:
    static constexpr int kEnd = -1;

    ByteInput() = default;
    ByteInput(const ByteInput&) = delete;
    ByteInput& operator=(const ByteInput&) = delete;
    virtual ~ByteInput() = default;

    // The next byte (0 to 255) without taking it, or kEnd.
    int Peek() { return next_ < end_ || Refill() ? static_cast<unsigned char>(*next_) : kEnd; }

    // Takes the next byte (0 to 255), or gives kEnd.
    int Take() {
        const int c = Peek();
        if (c != kEnd) {
            ++next_;
        }
        return c;
    }

    // Why the input ended early: Ok when it simply came to its end.
    virtual Status failure() const { return Status::Ok(); }

    // Takes up to count bytes into out; fewer only at the end.
    std::size_t Take(char* out, std::size_t count);

    // The bytes ahead as far as the buffer holds them, filled first if it is empty, and the
    // way to pass over some of them.
    std::string_view Ahead();
    void Skip(std::size_t count);

protected:
    // Makes more bytes available through SetBuffer; false at the end of the input.
    virtual bool Refill() = 0;
    void SetBuffer(const char* begin, const char* end) {
        next_ = begin;
        end_ = end;
    }

private:
    const char* next_ = nullptr;
    const char* end_ = nullptr;
};

// The bytes of a text held in memory (which must outlive the input).
class TextInput final : public ByteInput {
public:
    explicit TextInput(std::string_view text) : text_(text) {}

protected:
    bool Refill() override;

private:
    std::string_view text_;
    bool given_ = false;
};

}  // namespace brennik
