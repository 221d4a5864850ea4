/*
 * Builds the texts of startup notification: an id for a launch, a message of a kind with its key
 * and value fields, and the fixed-size chunks that carry such a message. The functions keep no
 * state; each result depends on its arguments alone.
 */
#include "platform/startup_notification.h"

#include <algorithm>

namespace brennik::platform {
namespace {

bool KeptInId(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '+' || c == '-' || c == '_';
}

// A part of an id: blanks, quotation marks or other bytes would need quoting wherever the id
// is passed on.
std::string IdPart(std::string_view text) {
    std::string part(text);
    std::replace_if(
        part.begin(), part.end(), [](char c) { return !KeptInId(c); }, '_');
    return part;
}

// Backslashes go before quotation marks and backslashes, so a value can't close its own quotes:
// a"b becomes "a\"b".
std::string Quoted(std::string_view value) {
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

// Launcher "a b", pid 12, host "pc", program "x/y", sequence 3 and time 50 give
// a_b-12-pc-x_y-3_TIME50. Without a time the suffix is left out, which differs from a time of 0.
std::string StartupId(std::string_view launcher, long pid, std::string_view host,
                      std::string_view program, unsigned sequence,
                      std::optional<std::uint32_t> time) {
    std::string id = IdPart(launcher) + '-' + std::to_string(pid) + '-' + IdPart(host) + '-' +
                     IdPart(program) + '-' + std::to_string(sequence);
    if (time) {
        id += "_TIME" + std::to_string(*time);
    }
    return id;
}

std::string StartupMessage(std::string_view kind, const std::vector<StartupField>& fields) {
    std::string message(kind);
    message += ':';
    for (const auto& [key, value] : fields) {
        message += ' ';
        message += key;
        message += '=';
        message += Quoted(value);
    }
    return message;
}

std::vector<StartupChunk> StartupChunks(std::string_view message) {
    std::vector<StartupChunk> chunks;
    // The closing nul belongs to the message: a message of 20 bytes takes two chunks.
    for (std::size_t start = 0; start <= message.size(); start += kStartupChunkSize) {
        // Zeroed first, so a short last piece is followed by nuls; when the message fills its
        // chunks exactly, the extra chunk is all nul.
        StartupChunk chunk{};
        const auto piece = message.substr(start, kStartupChunkSize);
        std::copy(piece.begin(), piece.end(), chunk.begin());
        chunks.push_back(chunk);
    }
    return chunks;
}

}  // namespace brennik::platform
