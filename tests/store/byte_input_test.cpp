/*
 * Checks ByteInput's reading calls through PiecedInput, whose Refill hands out a text in pieces of
 * a chosen size, so that the calls meet the buffer's end at known places.
 */
#include "store/byte_input.h"

#include <gtest/gtest.h>

#include <string>

namespace brennik {
namespace {

// Gives its text a few bytes per refill, as a file read in pieces does.
class PiecedInput final : public ByteInput {
public:
    PiecedInput(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}

protected:
    bool Refill() override {
        if (at_ >= text_.size()) {
            return false;
        }
        const std::size_t part = std::min(piece_, text_.size() - at_);
        // The buffer points into text_ itself, so text_ must not change while the input is being
        // read.
        SetBuffer(text_.data() + at_, text_.data() + at_ + part);
        at_ += part;
        return true;
    }

private:
    std::string text_;
    std::size_t piece_;
    std::size_t at_ = 0;
};

TEST(ByteInput, TakesBytesAcrossRefillsAsUnsignedValuesThenEnds) {
    // Pieces of 1 and 2 bytes make the four-byte Take below span several refills; 64 holds all ten
    // bytes in one.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{64}}) {
        PiecedInput input("a\xFF\x81,bcdefg", piece);
        EXPECT_EQ(input.Peek(), 'a');
        EXPECT_EQ(input.Take(), 'a');
        EXPECT_EQ(input.Take(), 0xFF);
        char out[16] = {};
        EXPECT_EQ(input.Take(out, 4), 4u);
        EXPECT_EQ(std::string(out, 4), "\x81,bc");
        EXPECT_EQ(input.Take(out, sizeof out), 4u) << "only what is left";
        EXPECT_EQ(std::string(out, 4), "defg");
        EXPECT_EQ(input.Peek(), ByteInput::kEnd);
        EXPECT_EQ(input.Take(), ByteInput::kEnd);
        EXPECT_TRUE(input.Ahead().empty());
    }
}

TEST(ByteInput, AheadShowsTheBufferedBytesAndSkipPassesOverThem) {
    PiecedInput input("\xEF\xBB\xBF\"0\"", 4);
    // Nothing has been taken yet, so Ahead must fetch the first piece by itself. It shows those
    // four bytes and not the two that follow.
    EXPECT_EQ(input.Ahead(), "\xEF\xBB\xBF\"");
    input.Skip(3);
    EXPECT_EQ(input.Take(), '"');
    EXPECT_EQ(input.Ahead(), "0\"");
    // Only 0 and the closing quote are buffered, so the skip ends there.
    input.Skip(10);  // never past what is buffered
    EXPECT_EQ(input.Take(), ByteInput::kEnd);

    TextInput empty("");
    EXPECT_TRUE(empty.Ahead().empty());
    EXPECT_EQ(empty.Take(), ByteInput::kEnd);
}

}  // namespace
}  // namespace brennik
