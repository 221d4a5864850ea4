#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "panel/layout.h"
#include "started_panel.h"

namespace brennik::test {

// A table of tests that only look at a started panel shares one, started for the suite:
// slot 0 shows a caption, every other slot is empty.
template <class Row>
class SharedPanelTest : public ::testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite() {
        SlotRecords records;
        records[0] = {u"メモ", u"C:\\メモ.txt"};
        panel_ = std::make_unique<StartedPanel>(records);
    }
    static void TearDownTestSuite() { panel_.reset(); }
    static StartedPanel& panel() { return *panel_; }

private:
    static inline std::unique_ptr<StartedPanel> panel_;
};

// A row's name for a control at position in the layout table: "Command1_7", "Check1".
inline std::string ControlRowName(const ::testing::TestParamInfo<std::size_t>& row) {
    const panel::ControlLayout& control = panel::Form1Controls()[row.param];
    std::string name;
    for (const char16_t c : panel::NameText(control.name)) {
        name += static_cast<char>(c);
    }
    if (control.name == panel::ControlName::Command1) {
        name += "_" + std::to_string(control.index);
    }
    return name;
}

}  // namespace brennik::test
