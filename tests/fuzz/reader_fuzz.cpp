// The settings reader on any bytes: it never fails on a stream that reads, other than
// for going beyond its limits; every text it yields can be written back (a Unicode
// file's characters where code page 932 has them), and what is written reads back as
// the same texts. Small limits let the fuzzer reach both of them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/codepage.h"
#include "store/slot_fields.h"
#include "store/slot_file.h"

namespace {

constexpr brennik::ReadLimits kSmall{64, 2048};

bool Holds(const brennik::Module1& table, bool (*test)(const std::u16string&)) {
    for (std::size_t i = 0; i < brennik::kSlotCount; ++i) {
        for (const std::u16string* text :
             {&table.SlotId[i], &table.SlotCaption[i], &table.SlotPath[i]}) {
            if (test(*text)) {
                return true;
            }
        }
    }
    return false;
}

bool HasQuote(const std::u16string& text) {
    return text.find(u'"') != std::u16string::npos;
}
bool CannotBeStored(const std::u16string& text) {
    return !brennik::platform::CanStoreInCp932(text);
}
bool LongerThanSmallLimit(const std::u16string& text) {
    return text.size() > kSmall.fieldCharacters;
}

bool HasByteOrderMark(const std::string& bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    brennik::TextInput input(bytes);
    const brennik::SlotFields fields = brennik::ReadSlotFields(input);
    Check(fields.count >= 0 && fields.count <= brennik::kFieldCount);
    for (int i = 0; i < fields.count; ++i) {
        const std::u16string text =
            brennik::platform::FromCp932(fields.bytes[static_cast<std::size_t>(i)]);
        const std::optional<std::string> back = brennik::platform::ToCp932(text);
        Check(back.has_value());
        Check(brennik::platform::FromCp932(*back) == text);
    }

    // The inputs stay far below the real limits: a read fails for nothing else.
    brennik::Module1 table;
    brennik::TextInput again(bytes);
    Check(brennik::ReadSlotRecords(again, table).ok());

    // With small limits the same input is refused only when it goes beyond them, and a
    // read that passes gives the same records.
    brennik::Module1 small;
    brennik::TextInput once_more(bytes);
    const brennik::Status limited = brennik::ReadSlotRecords(once_more, small, kSmall);
    if (limited.ok()) {
        Check(small.SlotId == table.SlotId && small.SlotCaption == table.SlotCaption &&
              small.SlotPath == table.SlotPath);
    } else {
        Check(limited.kind() == brennik::ErrorKind::TooLarge);
        Check(bytes.size() > kSmall.recordBytes || Holds(table, LongerThanSmallLimit));
    }

    const brennik::Result<std::string> written =
        brennik::SlotFileBytes(table, table.SlotCaption, table.SlotPath);
    // Only a quotation mark inside an unquoted field, or a character of a Unicode file
    // that code page 932 lacks, keeps a table from being written.
    const bool unwritable =
        Holds(table, HasQuote) || (HasByteOrderMark(bytes) && Holds(table, CannotBeStored));
    Check(written.ok() != unwritable);
    if (written.ok()) {
        brennik::Module1 reread;
        brennik::TextInput writtenInput(written.value());
        Check(brennik::ReadSlotRecords(writtenInput, reread).ok());
        Check(reread.SlotId == table.SlotId);
        Check(reread.SlotCaption == table.SlotCaption);
        Check(reread.SlotPath == table.SlotPath);
    }
    return 0;
}
