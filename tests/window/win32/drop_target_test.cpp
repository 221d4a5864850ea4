// The panel's OLE drop target: the effects it takes a drop with, only over a slot button,
// and the file list it hands on from the file manager's format.
#include <windows.h>

#include <ole2.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "offered_data.h"
#include "window/win32/panel_drop_target.h"

namespace {

using brennik::test::OfferedData;
using brennik::win32::ChosenDropEffect;
using brennik::win32::PanelDropTarget;

// One row of the table: the effects a drag source allows and the one the panel should choose among
// them.
struct EffectCase {
    const char* name;
    DWORD allowed;
    DWORD chosen;
};

class DropEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(DropEffect, CopyElseLinkNeverMove) {
    // Copy wins whenever it is allowed and link comes next; move isn't chosen even when it is all
    // there is, since a source may delete what it was told has moved.
    EXPECT_EQ(ChosenDropEffect(GetParam().allowed), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    PanelDropTarget, DropEffect,
    ::testing::Values(EffectCase{"CopyOnly", DROPEFFECT_COPY, DROPEFFECT_COPY},
                      EffectCase{"CopyOrMove", DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY},
                      EffectCase{"LinkOrMove", DROPEFFECT_LINK | DROPEFFECT_MOVE, DROPEFFECT_LINK},
                      EffectCase{"AllThree", DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                                 DROPEFFECT_COPY},
                      EffectCase{"MoveOnly", DROPEFFECT_MOVE, DROPEFFECT_NONE},
                      EffectCase{"None", DROPEFFECT_NONE, DROPEFFECT_NONE}),
    [](const auto& row) { return std::string(row.param.name); });

struct Received {
    // No slot has this number, so an index that was never filled in shows.
    std::int16_t index = -1;
    bool offersFileList = false;
    std::vector<std::u16string> paths;
};

// A window whose slot button 12 lies under x 100 to 199 of the screen, and nothing else.
class RecordingSink final : public brennik::win32::DropSink {
public:
    std::optional<std::int16_t> SlotAt(POINT point) const override {
        // Half open: 100 and 199 are over the slot, 200 isn't; y isn't looked at.
        return point.x >= 100 && point.x < 200 ? std::optional<std::int16_t>(12) : std::nullopt;
    }
    void SlotDataDropped(std::int16_t index, const brennik::DroppedData& data) override {
        // Takes the answers out of data during the call and keeps those, not the reference.
        received.push_back({index, data.OffersFileList(), data.FilePaths()});
    }
    std::vector<Received> received;
};

// In screen coordinates, as OLE gives them: x 150 is inside the sink's 100 to 199, x 250 outside.
constexpr POINTL kOverSlot{150, 10};
constexpr POINTL kBesideSlot{250, 10};

// Dragged in at point and dropped there with the effects allowed; returns the effect of
// the drop and checks that entering and moving chose the same.
DWORD DropOn(PanelDropTarget& target, IDataObject& data, POINTL point, DWORD allowed) {
    // The effect goes in as what the source allows and comes out as what was chosen, so each call
    // starts from a fresh copy of allowed.
    DWORD entered = allowed;
    EXPECT_EQ(target.DragEnter(&data, MK_LBUTTON, point, &entered), S_OK);
    DWORD moved = allowed;
    EXPECT_EQ(target.DragOver(MK_LBUTTON, point, &moved), S_OK);
    DWORD dropped = allowed;
    EXPECT_EQ(target.Drop(&data, MK_LBUTTON, point, &dropped), S_OK);
    EXPECT_EQ(entered, dropped);
    EXPECT_EQ(moved, dropped);
    return dropped;
}

class PanelDropTargetTest : public ::testing::Test {
protected:
    // Released, not deleted, as COM objects are; sink is still alive here because members go after
    // the destructor's body.
    ~PanelDropTargetTest() override { target->Release(); }
    RecordingSink sink;
    PanelDropTarget* target = new PanelDropTarget(sink);
};

TEST_F(PanelDropTargetTest, FilesOverASlotReachItInOrder) {
    OfferedData files(
        std::vector<std::wstring>{L"Z:\\home\\user\\report.final.xls", L"C:\\メモ 帳\\memo.txt"});
    // Of copy and move together the target picks copy.
    EXPECT_EQ(DropOn(*target, files, kOverSlot, DROPEFFECT_COPY | DROPEFFECT_MOVE),
              DWORD{DROPEFFECT_COPY});
    ASSERT_EQ(sink.received.size(), 1u);
    EXPECT_EQ(sink.received[0].index, 12);
    EXPECT_TRUE(sink.received[0].offersFileList);
    EXPECT_EQ(sink.received[0].paths,
              (std::vector<std::u16string>{u"Z:\\home\\user\\report.final.xls",
                                           u"C:\\メモ 帳\\memo.txt"}));
}

TEST_F(PanelDropTargetTest, OtherDataReachesTheSlotWithoutAFileList) {
    // No file list is offered, yet the drop is taken: the slot is told and finds out itself that
    // there are no paths.
    OfferedData text(std::nullopt);
    EXPECT_EQ(DropOn(*target, text, kOverSlot, DROPEFFECT_COPY), DWORD{DROPEFFECT_COPY});
    ASSERT_EQ(sink.received.size(), 1u);
    EXPECT_FALSE(sink.received[0].offersFileList);
    EXPECT_TRUE(sink.received[0].paths.empty());
}

TEST_F(PanelDropTargetTest, BesideTheSlotsRefusedAndNothingHandedOn) {
    OfferedData files(std::vector<std::wstring>{L"C:\\a.txt"});
    // Copy is allowed here, so the refusal comes from the point alone.
    EXPECT_EQ(DropOn(*target, files, kBesideSlot, DROPEFFECT_COPY), DWORD{DROPEFFECT_NONE});
    EXPECT_TRUE(sink.received.empty());
}

TEST_F(PanelDropTargetTest, AMoveOnlyDropRefusedAndNothingHandedOn) {
    OfferedData files(std::vector<std::wstring>{L"C:\\a.txt"});
    // The point is over the slot here, so the refusal comes from the effect alone.
    EXPECT_EQ(DropOn(*target, files, kOverSlot, DROPEFFECT_MOVE), DWORD{DROPEFFECT_NONE});
    EXPECT_TRUE(sink.received.empty());
}

}  // namespace
