// A click opens the path that came with the caption the slot shows: the path of the record
// that placed the caption, read again at the click, or what the slot showed before when no
// record places it any more.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "panel_rig.h"
#include "support/expected_calls.h"
#include "support/sample_records.h"

namespace brennik::test {
namespace {

// 40 records, record i numbered i with empty fields, except those given: position, slot
// number, caption, path.
struct Placed {
    int position;
    std::string number;
    std::u16string caption;
    std::u16string path;
};

std::string FileWith(const std::vector<Placed>& placed) {
    std::string bytes;
    for (int i = 0; i < kSlotCount; ++i) {
        std::string record = Record(std::to_string(i), "", "");
        for (const Placed& p : placed) {
            if (p.position == i) {
                record = Record(p.number, Cp932(p.caption), Cp932(p.path));
            }
        }
        bytes += record;
    }
    return bytes;
}

struct ClickCase {
    const char* name;
    std::vector<Placed> atStart;
    // The file another program writes after start-up; none: unchanged.
    std::optional<std::vector<Placed>> beforeClick;
    std::int16_t slot;
    std::u16string shows;
    std::u16string opens;
};

void PrintTo(const ClickCase& row, std::ostream* out) {
    *out << row.name;
}

class ClickTarget : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTarget, OpensThePathThatCameWithTheCaption) {
    const ClickCase& row = GetParam();
    PanelRig rig({});
    rig.settings.Write(FileWith(row.atStart));
    rig.behaviour.Form_Load();
    rig.view.check1 = 1;
    if (row.beforeClick) {
        rig.settings.Write(FileWith(*row.beforeClick));
    }

    rig.behaviour.SlotDragReleased(row.slot, panel::ReleaseTarget::Slot(row.slot));

    EXPECT_EQ(rig.view.command1[static_cast<std::size_t>(row.slot)], row.shows);
    const std::vector<RecordedCall> opened =
        row.opens.empty() ? std::vector<RecordedCall>{}
                          : std::vector<RecordedCall>{Start(u"Notepad.exe", row.opens)};
    EXPECT_EQ(rig.client.calls(), opened);
    EXPECT_TRUE(rig.view.messages.empty());
}

const ClickCase kClicks[] = {
    // The record at position 0 names slot 7; the one at position 7 names slot 8.
    {"RecordNumberedForTheSlotElsewhereInTheFile",
     {{0, "7", u"seven", Doc(u"seven.txt")}, {7, "8", u"eight-b", Doc(u"eight-b.txt")}},
     std::nullopt,
     7,
     u"seven",
     Doc(u"seven.txt")},
    {"TheRecordThatPlacesTheCaptionAtTheClick",
     {{5, "5", u"メモ", Doc(u"memo.txt")}},
     std::vector<Placed>{{2, "5", u"新メモ", Doc(u"new-memo.txt")},
                         {5, "9", u"メモ", Doc(u"x.txt")}},
     5,
     u"新メモ",
     Doc(u"new-memo.txt")},
    {"FirstSlot",
     {{0, "0", u"最初", Doc(u"first.txt")}},
     std::nullopt,
     0,
     u"最初",
     Doc(u"first.txt")},
    {"LastSlot",
     {{39, "39", u"最後", Doc(u"last.txt")}},
     std::nullopt,
     39,
     u"最後",
     Doc(u"last.txt")},
    // No record names slot 5 any more: the slot is empty now, and nothing opens.
    {"NoRecordPlacesTheSlotAnyMore",
     {{5, "5", u"メモ", Doc(u"memo.txt")}},
     std::vector<Placed>{{5, "41", u"他", Doc(u"other.txt")}},
     5,
     u"",
     u""},
};

INSTANTIATE_TEST_SUITE_P(Panel, ClickTarget, ::testing::ValuesIn(kClicks),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test
