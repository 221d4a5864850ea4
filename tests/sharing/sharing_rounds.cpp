/*
 * Computes the records and lines that a sharing run writes, mostly from slot, panel, round and
 * edit numbers. The functions keep no state and give equal results for equal arguments, so a
 * process and the test that checks its work arrive at the same records without passing them to
 * each other. PanelSlotsAfter builds on StartingRecords and DroppedRecord, so a change to either
 * changes what a panel's slots are expected to hold.
 */
#include "sharing/sharing_rounds.h"

#include "platform/app_folder.h"
#include "sharing/sharing_runs.h"

namespace brennik::sharing {
namespace {

// Widens one char at a time, which works because std::to_string gives only ASCII digits and a
// sign.
std::u16string Number(int n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

}  // namespace

test::SlotRecords StartingRecords() {
    test::SlotRecords records;
    for (int i = 0; i < kSlotCount; ++i) {
        records[static_cast<std::size_t>(i)] = {u"既定" + Number(i), u"既定" + Number(i) + u".txt"};
    }
    return records;
}

int FirstSlotOf(int panel) {
    return 2 * panel;
}

test::SlotRecord DroppedRecord(int panel, int round) {
    const std::u16string name = u"資料" + Number(panel) + u"-" + Number(round);
    const std::u16string separator(1, platform::PathSeparator());
    return {name, separator + u"共有" + separator + name + u".txt"};
}

PanelSlots PanelSlotsAfter(int panel, int round) {
    const test::SlotRecords start = StartingRecords();
    const auto first = static_cast<std::size_t>(FirstSlotOf(panel));
    if (round == 0) {
        return {start[first], start[first + 1]};
    }
    // A round's drop overwrites the first slot and the swap then moves it to the second, so the
    // first ends with what the second held before. For panel 1, on slots 2 and 3, round 1 leaves
    // 既定3 and 資料1-1, and round 2 leaves 資料1-1 and 資料1-2.
    return {round == 1 ? start[first + 1] : DroppedRecord(panel, round - 1),
            DroppedRecord(panel, round)};
}

test::SlotRecords OverlapStartingRecords() {
    test::SlotRecords records;
    for (int i = 0; i < kSlotCount; ++i) {
        records[static_cast<std::size_t>(i)] = {u"slot" + Number(i), u"資料" + Number(i) + u".txt"};
    }
    return records;
}

test::SlotRecord SharedFile(const std::string& name) {
    // The name has to be ASCII, since each byte becomes one UTF-16 unit.
    const std::u16string text(name.begin(), name.end());
    const std::u16string separator(1, platform::PathSeparator());
    return {text, separator + u"共有" + separator + text + u".txt"};
}

test::SlotRecord EditedRecord(int slot, int edit) {
    return {u"編集" + Number(slot) + u"-" + Number(edit),
            u"編集" + Number(slot) + u"-" + Number(edit) + u".txt"};
}

test::SlotRecord AppendedRecord() {
    return {u"追記" + Number(kAppendSlot), u"追記" + Number(kAppendSlot) + u".txt"};
}

std::u16string AppendedComment(int edit) {
    return u"# 追記 " + Number(edit);
}

std::u16string RecordLine(int slot, const test::SlotRecord& record) {
    return u"\"" + Number(slot) + u"\",\"" + record.caption + u"\",\"" + record.path + u"\"";
}

int EditorSlot(EditorKind kind) {
    switch (kind) {
        case EditorKind::InPlace:
            return kInPlaceSlot;
        case EditorKind::RenameOver:
            return kRenameOverSlot;
        case EditorKind::OtherEncoding:
            return kOtherEncodingSlot;
        case EditorKind::Append:
            break;
    }
    return kAppendSlot;
}

std::string EditorName(EditorKind kind) {
    switch (kind) {
        case EditorKind::InPlace:
            return "in-place";
        case EditorKind::RenameOver:
            return "rename-over";
        case EditorKind::Append:
            return "append";
        case EditorKind::OtherEncoding:
            break;
    }
    return "other-encoding";
}

}  // namespace brennik::sharing
