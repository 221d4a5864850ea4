// The settings reader on any bytes: it never fails on a stream that reads, other than
// for going beyond its limits or for content that is not settings; every text it yields
// can be written back (a Unicode file's characters where code page 932 has them), and
// what is written reads back as the same texts. A save of the unchanged file keeps every
// record that stands in its own place byte for byte, and the whole file when all do.
// Small limits let the fuzzer reach the limits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/codepage.h"
#include "store/placed_records.h"
#include "store/plan_write.h"
#include "store/settings_read.h"
#include "store/slot_fields.h"
#include "store/slot_number.h"
#include "support/slot_file_io.h"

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
    return !brennik::platform::ToCp932(text).has_value();
}
bool LongerThanSmallLimit(const std::u16string& text) {
    return text.size() > kSmall.fieldCharacters;
}

// The records of the unchanged file as a save plans them: those in their own place kept as
// the file holds them, and when all are, the file's own bytes (a last record without a
// line end given one).
void CheckUnchangedSave(const std::string& bytes) {
    brennik::TextInput input(bytes);
    const brennik::Result<brennik::SettingsRecords> found =
        brennik::ReadSettings(input, u"fuzz", {}, true);
    if (!found) {
        return;
    }
    const brennik::SettingsRecords& read = found.value();
    brennik::Module1 table;
    const brennik::Result<brennik::PlannedFile> planned = brennik::PlanWrite(table, read, {});
    bool allKept = true;
    for (int k = 0; k < brennik::kSlotCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const bool kept = read.Complete(k) && brennik::PlaceRecords(read.ids, read.count)[at] == k;
        allKept = allKept && kept;
        if (kept && planned) {
            Check(planned.value().records[at] == read.raw[at]);
        }
    }
    if (!planned) {
        Check(planned.status().kind() == brennik::ErrorKind::CannotStore);
        return;
    }
    const std::string saved = brennik::PlannedBytes(planned.value());
    const bool evenUnits = !brennik::IsUtf16(read.encoding) || bytes.size() % 2 == 0;
    const bool endsWithLineEnd = bytes.ends_with('\n') || bytes.ends_with('\r') ||
                                 bytes.ends_with(',') || !read.tail.empty();
    if (allKept && evenUnits && endsWithLineEnd) {
        Check(saved == bytes);
    }
    brennik::TextInput savedInput(saved);
    const brennik::Result<brennik::SettingsRecords> again =
        brennik::ReadSettings(savedInput, u"fuzz", {}, true);
    Check(again.ok());
    // A marked file keeps its encoding; an unmarked one is found again from its bytes, and
    // read back the same where it is found the same (a record made anew can take away the
    // one sequence that kept UTF-8 from being taken for it).
    const bool marked = !brennik::MarkOf(read.encoding).empty();
    Check(!marked || again.value().encoding == read.encoding);
    if (again.value().encoding == read.encoding) {
        Check(again.value().captions == planned.value().captions);
        Check(again.value().paths == planned.value().paths);
    }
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

    // The inputs stay far below the real limits: a read fails for nothing else but content
    // that is not settings.
    brennik::Module1 table;
    brennik::TextInput again(bytes);
    const brennik::Status read = brennik::test::ReadSlotRecords(again, table);
    if (!read) {
        Check(read.kind() == brennik::ErrorKind::NotSettings);
        return 0;
    }
    CheckUnchangedSave(bytes);

    // With small limits the same input is refused only when it goes beyond them, and a
    // read that passes gives the same records.
    brennik::Module1 small;
    brennik::TextInput once_more(bytes);
    const brennik::Status limited = brennik::test::ReadSlotRecords(once_more, small, kSmall);
    if (limited.ok()) {
        Check(small.SlotId == table.SlotId && small.SlotCaption == table.SlotCaption &&
              small.SlotPath == table.SlotPath);
    } else {
        Check(limited.kind() == brennik::ErrorKind::TooLarge ||
              limited.kind() == brennik::ErrorKind::NotSettings);
        Check(bytes.size() > kSmall.recordBytes || Holds(table, LongerThanSmallLimit));
    }

    const brennik::Result<std::string> written =
        brennik::test::SlotFileBytes(table, table.SlotCaption, table.SlotPath);
    // Only a quotation mark inside an unquoted field, or a character of a Unicode file
    // that code page 932 lacks, keeps a table from being written in code page 932.
    const bool unwritable =
        Holds(table, HasQuote) ||
        (table.FileEncoding != brennik::Encoding::Cp932 && Holds(table, CannotBeStored));
    Check(written.ok() != unwritable);
    if (written.ok()) {
        brennik::Module1 reread;
        brennik::TextInput writtenInput(written.value());
        Check(brennik::test::ReadSlotRecords(writtenInput, reread).ok());
        // The same texts where the written bytes are found in the same encoding (what the
        // reader passes over, text after a closing quote say, may have kept the file from
        // reading as UTF-8).
        if (reread.FileEncoding == table.FileEncoding) {
            Check(reread.SlotId == table.SlotId);
            Check(reread.SlotCaption == table.SlotCaption);
            Check(reread.SlotPath == table.SlotPath);
        }
    }
    return 0;
}
