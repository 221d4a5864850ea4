#include "store/record_lines.h"

#include <optional>

#include "store/slot_number.h"

namespace brennik {
namespace {

// Quotation mark, comma, CR, LF, space and tab are never part of a two-byte character in
// code page 932, and the reading form of the other encodings is UTF-8: the fields are
// found byte by byte and decoded afterwards.
constexpr char kQuote = '"';
constexpr char kComma = ',';

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The slot that a field's text names; its bytes taken as they are (only ASCII can be a
// number).
std::optional<int> SlotNamed(std::string_view text) {
    std::u16string wide;
    for (const char c : text) {
        wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    return SlotIndexOf(wide);
}

struct Field {
    std::string text;
    std::size_t begin = 0;
    std::size_t end = 0;  // at the comma, the line end or the end of the text after it
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    RecordLines Read(std::size_t most) {
        RecordLines read;
        std::size_t at = 0;
        while (at < text_.size() && read.records.size() < most) {
            if (!StartsRecord(at)) {
                at = AfterLineEnd(EndOfLine(at));
                continue;
            }
            at = ReadRecordsOfLine(at, read.records, most);
        }
        read.end = read.records.size() == most ? read.records.back().lineEnd : text_.size();
        return read;
    }

private:
    bool AtEnd(std::size_t at) const { return at >= text_.size(); }
    bool AtLineEnd(std::size_t at) const { return AtEnd(at) || IsLineEnd(text_[at]); }

    std::size_t SkipBlanks(std::size_t at) const {
        while (!AtEnd(at) && IsBlank(text_[at])) {
            ++at;
        }
        return at;
    }

    std::size_t EndOfLine(std::size_t at) const {
        while (!AtLineEnd(at)) {
            ++at;
        }
        return at;
    }

    std::size_t AfterLineEnd(std::size_t at) const {
        if (!AtEnd(at) && text_[at] == '\r') {
            ++at;
            if (!AtEnd(at) && text_[at] == '\n') {
                ++at;
            }
        } else if (!AtEnd(at) && text_[at] == '\n') {
            ++at;
        }
        return at;
    }

    bool BlankLine(std::size_t at) const { return AtLineEnd(SkipBlanks(at)); }

    // The first field from at as far as its line holds it, and whether a comma follows.
    std::optional<int> SlotOnLine(std::size_t at, bool& comma) const {
        at = SkipBlanks(at);
        std::string text;
        if (!AtEnd(at) && text_[at] == kQuote) {
            for (++at;; ++at) {
                if (AtLineEnd(at)) {
                    return std::nullopt;
                }
                if (text_[at] == kQuote) {
                    if (at + 1 < text_.size() && text_[at + 1] == kQuote) {
                        text += kQuote;
                        ++at;
                        continue;
                    }
                    break;
                }
                text += text_[at];
            }
            ++at;
            while (!AtLineEnd(at) && text_[at] != kComma) {
                ++at;
            }
        } else {
            while (!AtLineEnd(at) && text_[at] != kComma) {
                text += text_[at++];
            }
        }
        comma = !AtEnd(at) && text_[at] == kComma;
        return SlotNamed(text);
    }

    // Whether a record begins at the start of a line: its first field names a slot.
    bool StartsRecord(std::size_t at) const {
        bool comma = false;
        return SlotOnLine(at, comma).has_value();
    }

    // Whether the text at at begins like a record: a slot number followed by a comma.
    bool BeginsLikeRecord(std::size_t at) const {
        bool comma = false;
        return SlotOnLine(at, comma).has_value() && comma;
    }

    Field ReadField(std::size_t at) const {
        Field field;
        at = SkipBlanks(at);
        field.begin = at;
        if (!AtEnd(at) && text_[at] == kQuote) {
            at = ReadQuoted(at + 1, field.text);
            while (!AtLineEnd(at) && text_[at] != kComma) {
                ++at;  // text after the closing quote is no part of the field
            }
        } else {
            while (!AtLineEnd(at) && text_[at] != kComma) {
                field.text += text_[at++];
            }
        }
        field.end = at;
        return field;
    }

    // The quoted text from at, after its opening quote; where the field goes on after it.
    std::size_t ReadQuoted(std::size_t at, std::string& text) const {
        while (!AtEnd(at)) {
            const char c = text_[at];
            if (c == kQuote) {
                if (at + 1 < text_.size() && text_[at + 1] == kQuote) {
                    text += kQuote;
                    at += 2;
                    continue;
                }
                return at + 1;
            }
            if (IsLineEnd(c)) {
                const std::size_t next = AfterLineEnd(at);
                if (AtEnd(next) || BeginsLikeRecord(next)) {
                    return at;  // never closed: the field ends with its line
                }
                text.append(text_.substr(at, next - at));
                at = next;
                continue;
            }
            text += c;
            ++at;
        }
        return at;
    }

    // Reads the records that begin on the line at at; where the next line starts.
    std::size_t ReadRecordsOfLine(std::size_t at, std::vector<RecordLine>& records,
                                  std::size_t most) {
        const std::size_t lineStart = at;
        const std::size_t first = records.size();
        for (;;) {
            RecordLine record;
            record.lineStart = lineStart;
            bool sharesLine = false;
            at = ReadRecord(at, record, sharesLine);
            records.push_back(std::move(record));
            if (!sharesLine || records.size() == most) {
                break;
            }
        }
        const std::size_t next = AtLineEnd(at) ? AfterLineEnd(at) : AfterLineEnd(EndOfLine(at));
        for (std::size_t i = first; i < records.size(); ++i) {
            records[i].lineEnd = next;
        }
        return next;
    }

    // Reads one record from at into record; returns where it ends: at its line end, or, when
    // sharesLine, where the next record on its line begins.
    std::size_t ReadRecord(std::size_t at, RecordLine& record, bool& sharesLine) const {
        std::size_t count = 0;
        for (;;) {
            const Field field = ReadField(at);
            if (count == 0) {
                record.begin = field.begin;
            }
            if (count < record.fields.size()) {
                record.fields[count] = field.text;
                record.end = field.end;
            }
            ++count;
            at = field.end;
            if (AtEnd(at)) {
                break;
            }
            if (text_[at] == kComma) {
                ++at;
                if (count >= record.fields.size() && BeginsLikeRecord(at)) {
                    sharesLine = true;
                    break;
                }
                continue;
            }
            const std::size_t next = AfterLineEnd(at);
            const bool goesOn = count < record.fields.size() && !AtEnd(next) && !BlankLine(next) &&
                                !BeginsLikeRecord(next);
            if (!goesOn) {
                break;
            }
            at = next;
        }
        record.slot = SlotNamed(record.fields[0]).value_or(0);
        return at;
    }

    std::string_view text_;
};

}  // namespace

RecordLines ReadRecordLines(std::string_view text, std::size_t most) {
    return Reader(text).Read(most);
}

}  // namespace brennik
