/*
 * Turns the bytes of a settings file into text and its encoding, finds, counts or replaces single
 * lines in that text, and makes bytes of it again. An edit goes through TextOfFile, WithRecordLine
 * and FileBytesFor in that order, the encoding handed along by the caller. Record lookup and line
 * counting walk the text through the same helper, so they agree that only CR LF ends a line.
 */
#include "sharing/editor_text.h"

#include <string_view>
#include <utility>

namespace brennik::sharing {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

// Where each line of text begins and how long it is, its line end left off.
template <typename Visit>
void ForEachLine(const std::u16string& text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(kLineEnd, start);
        if (end == std::u16string::npos) {
            end = text.size();
        }
        if (!visit(start, end - start)) {
            return;
        }
        // Steps over the line end. For "a\r\nb" the visits are (0, 1) and (3, 1); start then
        // becomes 6, past the size of 4, and the loop ends. A final CR LF yields no empty last
        // line.
        start = end + kLineEnd.size();
    }
}

std::optional<std::pair<std::size_t, std::size_t>> RecordSpan(const std::u16string& text,
                                                              int slot) {
    const std::string digits = std::to_string(slot);
    // The closing quote and comma belong to the match, so slot 1 does not find the line of slot
    // 10.
    const std::u16string start = u"\"" + std::u16string(digits.begin(), digits.end()) + u"\",";
    std::optional<std::pair<std::size_t, std::size_t>> span;
    ForEachLine(text, [&](std::size_t at, std::size_t length) {
        if (std::u16string_view(text).substr(at, length).starts_with(start)) {
            // The first matching line wins; false stops the walk.
            span = std::pair(at, length);
            return false;
        }
        return true;
    });
    return span;
}

}  // namespace

EditorText TextOfFile(const std::string& bytes) {
    const std::string_view mark = MarkOf(Encoding::Utf8WithMark);
    // Tested first, so that the mark is kept out of the text and remembered in the encoding alone.
    if (bytes.starts_with(mark)) {
        return {DecodeField(std::string_view(bytes).substr(mark.size()), Encoding::Utf8),
                Encoding::Utf8WithMark};
    }
    const Encoding encoding = UnmarkedEncoding(bytes);
    return {DecodeField(bytes, encoding), encoding};
}

std::optional<std::string> FileBytesFor(const std::u16string& text, Encoding encoding) {
    const std::optional<std::string> reading = EncodeField(text, encoding);
    if (!reading) {
        return std::nullopt;
    }
    return FileBytesOf(*reading, encoding);
}

std::optional<std::u16string> RecordLineOf(const std::u16string& text, int slot) {
    if (const auto span = RecordSpan(text, slot)) {
        return text.substr(span->first, span->second);
    }
    return std::nullopt;
}

std::u16string WithRecordLine(std::u16string text, int slot, const std::u16string& line) {
    if (const auto span = RecordSpan(text, slot)) {
        // The span leaves out the CR LF, so the line end stays even when the new line has another
        // length.
        text.replace(span->first, span->second, line);
    }
    return text;
}

int LinesEqualTo(const std::u16string& text, const std::u16string& line) {
    int count = 0;
    ForEachLine(text, [&](std::size_t at, std::size_t length) {
        count += std::u16string_view(text).substr(at, length) == line ? 1 : 0;
        return true;
    });
    return count;
}

}  // namespace brennik::sharing
