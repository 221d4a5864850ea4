#include "store/plan_write.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "store/placed_records.h"
#include "store/record_bytes.h"
#include "store/slot_number.h"
#include "store/store_messages.h"

namespace brennik {
namespace {

// Bytes from begin to end of the file's text put in the place of text (an insertion where
// the two are one).
struct Edit {
    std::size_t begin = 0;
    std::size_t end = 0;
    int slot = 0;
    std::string text;
};

// The line end that ends the line before at; empty at the start of the text or after a
// last line without one.
std::string_view LineEndBefore(std::string_view text, std::size_t at) {
    if (at >= 2 && text.substr(at - 2, 2) == "\r\n") {
        return text.substr(at - 2, 2);
    }
    if (at >= 1 && (text[at - 1] == '\n' || text[at - 1] == '\r')) {
        return text.substr(at - 1, 1);
    }
    return {};
}

// The file's own line end: its first one, CR LF when it has none.
std::string_view FileLineEnd(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) {
        return "\r\n";
    }
    return text.substr(at, text.substr(at).starts_with("\r\n") ? 2 : 1);
}

// A record for a slot that no record names, on a line of its own.
Edit Insertion(const SettingsRecords& found, const PlacedRecords& placed, int slot,
               const std::string& record) {
    for (int lower = slot - 1; lower >= 0; --lower) {
        if (const std::optional<int> at = placed[static_cast<std::size_t>(lower)]) {
            const std::size_t after = found.records[static_cast<std::size_t>(*at)].lineEnd;
            const std::string_view ending = LineEndBefore(found.text, after);
            const std::string text = ending.empty() ? std::string(FileLineEnd(found.text)) + record
                                                    : record + std::string(ending);
            return {after, after, slot, text};
        }
    }
    const std::size_t top = found.records.empty() ? 0 : found.records.front().lineStart;
    return {top, top, slot, record + std::string(FileLineEnd(found.text))};
}

std::string Applied(std::string_view text, std::vector<Edit> edits) {
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return std::tie(a.begin, a.end, a.slot) < std::tie(b.begin, b.end, b.slot);
    });
    std::string applied;
    std::size_t kept = 0;
    for (const Edit& edit : edits) {
        applied += text.substr(kept, edit.begin - kept);
        applied += edit.text;
        kept = edit.end;
    }
    applied += text.substr(kept);
    return applied;
}

const FileRecord* RecordOf(const SettingsRecords& file, const PlacedRecords& placed, int slot) {
    const std::optional<int> at = placed[static_cast<std::size_t>(slot)];
    return at ? &file.records[static_cast<std::size_t>(*at)] : nullptr;
}

bool Holds(const FileRecord* record, const std::u16string& caption, const std::u16string& path) {
    return record ? record->caption == caption && record->path == path
                  : caption.empty() && path.empty();
}

// Whether the planned text reads as meant: the written slots as the panel shows them, every
// other slot as found. Only the first 40 records are read, so a record added to a file of 40
// (some slot named twice) would push the last one out of them.
bool ReadsAsMeant(const Module1& table, const SettingsRecords& found, const PlacedRecords& placed,
                  const std::array<bool, kSlotCount>& written, const std::string& text) {
    const SettingsRecords planned = RecordsOfText(text, found.encoding);
    const PlacedRecords now = PlaceRecords(planned.records);
    for (int k = 0; k < kSlotCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const FileRecord* before = RecordOf(found, placed, k);
        const std::u16string& caption = written[slot] ? table.ShownCaption[slot]
                                        : before      ? before->caption
                                                      : u"";
        const std::u16string& path = written[slot] ? table.ShownPath[slot]
                                     : before      ? before->path
                                                   : u"";
        if (!Holds(RecordOf(planned, now, k), caption, path)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Result<PlannedFile> PlanShown(const Module1& table) {
    PlannedFile planned{table.FileEncoding, {}, true};
    for (int k = 0; k < kSlotCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const std::u16string number = SlotNumeral(k);
        const Result<std::string> record =
            RecordText({number, table.ShownCaption[slot], table.ShownPath[slot]}, planned.encoding,
                       table.SettingsPath);
        if (!record) {
            return record.status();
        }
        planned.text += record.value() + "\r\n";
    }
    return planned;
}

Result<PlannedFile> PlanWrite(const Module1& table, const SettingsRecords& found,
                              const std::array<bool, kSlotCount>& written) {
    const PlacedRecords placed = PlaceRecords(found.records);
    std::vector<Edit> edits;
    for (int k = 0; k < kSlotCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const FileRecord* held = RecordOf(found, placed, k);
        const std::u16string& caption = table.ShownCaption[slot];
        const std::u16string& path = table.ShownPath[slot];
        if (!written[slot] || Holds(held, caption, path)) {
            continue;
        }
        const std::u16string number = SlotNumeral(k);
        const Result<std::string> record =
            RecordText({number, caption, path}, found.encoding, table.SettingsPath);
        if (!record) {
            return record.status();
        }
        edits.push_back(held ? Edit{held->begin, held->end, k, record.value()}
                             : Insertion(found, placed, k, record.value()));
    }
    const bool changes = !edits.empty();
    std::string text = Applied(found.text, std::move(edits));
    if (changes && !ReadsAsMeant(table, found, placed, written, text)) {
        return Status::Failure(ErrorKind::CannotStore,
                               CannotStoreBeyondMessage(table.SettingsPath));
    }
    return PlannedFile{found.encoding, std::move(text), changes};
}

}  // namespace brennik
