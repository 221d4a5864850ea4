#include "store/slot_fields.h"

#include <optional>

namespace brennik {
namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Reads one byte at a time from the input. Quotation mark, comma, CR, LF, space
// and tab are never the second byte of a two-byte character in code page 932, so the
// fields can be found byte by byte and decoded afterwards.
class FieldReader {
public:
    explicit FieldReader(ByteInput& input) : input_(input) {}

    // Where the bytes taken from now on are kept: the record being read.
    void KeepIn(std::string& raw) { raw_ = &raw; }

    // The next field, or nothing at the end of the input. After the last field nothing
    // more is taken: neither what follows its closing quote nor the comma or line end.
    // A record's third field takes the LF of its CR LF with it, so that the line end
    // stays with its record.
    std::optional<std::string> Next(bool last, bool endsRecord) {
        SkipLfAfterCr();
        while (Peek() == ' ' || Peek() == '\t') {
            Take();
        }
        if (Peek() == ByteInput::kEnd) {
            return std::nullopt;
        }
        std::string field;
        const bool quoted = Peek() == kQuote;
        if (quoted) {
            Take();
            ReadUntil(field, [](int c) { return c == kQuote; });
            Take();
        } else {
            ReadUntil(field, IsFieldEnd);
        }
        if (last) {
            return field;
        }
        if (quoted) {
            SkipUntilFieldEnd();  // text after the closing quote is no part of the field
        }
        EndField();
        if (endsRecord) {
            SkipLfAfterCr();
        }
        return field;
    }

private:
    static bool IsFieldEnd(int c) { return c == kComma || c == kCr || c == kLf; }

    int Peek() { return input_.Peek(); }

    int Take() {
        const int c = input_.Take();
        if (c != ByteInput::kEnd) {
            *raw_ += static_cast<char>(c);
        }
        return c;
    }

    template <class Stop>
    void ReadUntil(std::string& field, Stop stop) {
        for (int c = Peek(); c != ByteInput::kEnd && !stop(c); c = Peek()) {
            field += static_cast<char>(c);
            input_.Take();
        }
        *raw_ += field;  // the field's bytes stand in its record as they were read
    }

    void SkipUntilFieldEnd() {
        for (int c = Peek(); c != ByteInput::kEnd && !IsFieldEnd(c); c = Peek()) {
            Take();
        }
    }

    // Takes the comma or line end that ended a field. The LF of a CR LF is taken only
    // when the next field is asked for.
    void EndField() {
        const int c = Take();
        afterCr_ = c == kCr;
    }

    void SkipLfAfterCr() {
        if (afterCr_ && Peek() == kLf) {
            Take();
        }
        afterCr_ = false;
    }

    ByteInput& input_;
    std::string* raw_ = nullptr;
    bool afterCr_ = false;
};

}  // namespace

SlotFields ReadSlotFields(ByteInput& input) {
    SlotFields fields;
    FieldReader reader(input);
    while (fields.count < kFieldCount) {
        reader.KeepIn(fields.records[static_cast<std::size_t>(fields.count / kFieldsPerRecord)]);
        const bool endsRecord = fields.count % kFieldsPerRecord == kFieldsPerRecord - 1;
        std::optional<std::string> field = reader.Next(fields.count + 1 == kFieldCount, endsRecord);
        if (!field) {
            break;
        }
        fields.bytes[static_cast<std::size_t>(fields.count)] = std::move(*field);
        ++fields.count;
    }
    return fields;
}

}  // namespace brennik
