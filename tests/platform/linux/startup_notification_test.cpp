// The texts of X11 startup notification: ids, messages and their 20-byte pieces.
#include "platform/startup_notification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brennik::platform {
namespace {

struct IdCase {
    const char* name;
    std::string host;
    std::string program;
    // Without a value the id has no _TIME part at all; a time of 0 is still a time and gives
    // _TIME0.
    std::optional<std::uint32_t> time;
    std::string id;
};

void PrintTo(const IdCase& row, std::ostream* out) {
    *out << row.name;
}

class StartupIds : public ::testing::TestWithParam<IdCase> {};

TEST_P(StartupIds, NameTheLauncherTheStartAndTheTimeOfTheClick) {
    const IdCase& row = GetParam();
    EXPECT_EQ(StartupId("brennik", 4711, row.host, row.program, 3, row.time), row.id);
}

// Replacement goes by byte, not by character: the two Japanese characters are six bytes in UTF-8,
// so with the blank and the quote after them eight underscores stand before the x. Dots and
// hyphens stay.
const IdCase kIds[] = {
    {"WithTheTime", "office-pc", "xdg-open", 123456u,
     "brennik-4711-office-pc-xdg-open-3_TIME123456"},
    {"WithoutATime", "office-pc", "xdg-open", std::nullopt, "brennik-4711-office-pc-xdg-open-3"},
    {"TimeZero", "pc", "tool", 0u, "brennik-4711-pc-tool-3_TIME0"},
    {"BlanksQuotesAndJapaneseBecomeUnderscores", "my pc", "集計 \"x\".sh", 7u,
     "brennik-4711-my_pc-________x_.sh-3_TIME7"},
};

INSTANTIATE_TEST_SUITE_P(StartupNotification, StartupIds, ::testing::ValuesIn(kIds),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StartupNotification, MessagesQuoteEachValue) {
    EXPECT_EQ(
        StartupMessage("new", {{"ID", "a_TIME5"}, {"NAME", "作業 手順書.pdf"}, {"SCREEN", "0"}}),
        "new: ID=\"a_TIME5\" NAME=\"作業 手順書.pdf\" SCREEN=\"0\"");
    EXPECT_EQ(StartupMessage("remove", {{"ID", "a"}}), "remove: ID=\"a\"");
    // Inside a value a quote and a backslash each get a backslash before them, so the value's own
    // quotes cannot end it early.
    EXPECT_EQ(StartupMessage("new", {{"NAME", R"(say "hi" \ bye)"}}),
              R"(new: NAME="say \"hi\" \\ bye")");
}

struct ChunkCase {
    std::size_t length;
    std::size_t chunks;
};

class StartupChunking : public ::testing::TestWithParam<ChunkCase> {};

// The pieces hold the message and its closing nul, then nuls to the end of the last piece.
TEST_P(StartupChunking, CarriesTheMessageAndItsNul) {
    const std::string message(GetParam().length, 'm');
    const std::vector<StartupChunk> chunks = StartupChunks(message);
    // Must stop the test on a mismatch: with too few pieces the unsigned subtraction below would
    // wrap round to a huge length.
    ASSERT_EQ(chunks.size(), GetParam().chunks);
    std::string joined;
    for (const StartupChunk& chunk : chunks) {
        // The length is given because the pieces contain nuls, at which a plain C string append
        // would stop.
        joined.append(chunk.data(), chunk.size());
    }
    EXPECT_EQ(joined,
              message + std::string(chunks.size() * kStartupChunkSize - message.size(), '\0'));
}

// The lengths lie on both sides of a piece's edge. 19 bytes and the nul fill one piece exactly; 20
// bytes push the nul into a second, which then holds nothing but nuls. An empty message still
// needs one piece for its nul.
INSTANTIATE_TEST_SUITE_P(StartupNotification, StartupChunking,
                         ::testing::Values(ChunkCase{0, 1}, ChunkCase{19, 1}, ChunkCase{20, 2},
                                           ChunkCase{39, 2}, ChunkCase{40, 3}));

}  // namespace
}  // namespace brennik::platform
