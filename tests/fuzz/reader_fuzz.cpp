// The settings reader on any bytes: it never fails on a stream that reads, every text
// it yields can be written back, and what is written reads back as the same texts.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "codepage.h"
#include "fuzz_check.h"
#include "slot_fields.h"
#include "slot_file.h"

namespace {

bool HoldsQuote(const brennik::Module1& table) {
    for (std::size_t i = 0; i < brennik::kSlotCount; ++i) {
        for (const std::u16string* text :
             {&table.SlotId[i], &table.SlotCaption[i], &table.SlotPath[i]}) {
            if (text->find(u'"') != std::u16string::npos) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream input(bytes);
    const brennik::SlotFields fields = brennik::ReadSlotFields(*input.rdbuf());
    Check(fields.count >= 0 && fields.count <= brennik::kFieldCount);
    for (int i = 0; i < fields.count; ++i) {
        const std::u16string text =
            brennik::codepage::FromCp932(fields.bytes[static_cast<std::size_t>(i)]);
        const std::optional<std::string> back = brennik::codepage::ToCp932(text);
        Check(back.has_value());
        Check(brennik::codepage::FromCp932(*back) == text);
    }

    brennik::Module1 table;
    std::istringstream again(bytes);
    Check(brennik::ReadSlotRecords(*again.rdbuf(), table).ok());
    const brennik::Result<std::string> written =
        brennik::SlotFileBytes(table, table.SlotCaption, table.SlotPath);
    // Only a quotation mark inside an unquoted field keeps a table from being written.
    Check(written.ok() != HoldsQuote(table));
    if (written.ok()) {
        brennik::Module1 reread;
        std::istringstream writtenInput(written.value());
        Check(brennik::ReadSlotRecords(*writtenInput.rdbuf(), reread).ok());
        Check(reread.SlotId == table.SlotId);
        Check(reread.SlotCaption == table.SlotCaption);
        Check(reread.SlotPath == table.SlotPath);
    }
    return 0;
}
