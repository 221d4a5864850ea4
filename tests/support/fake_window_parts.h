/*
 * Test doubles for the slot buttons and for dropped data: the first stores what the code under
 * test sets, the second hands back what the test gave it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/module1.h"
#include "store/window_parts.h"

namespace brennik::test {

// Slot buttons that only keep their captions.
class FakeButtons : public SlotButtons {
public:
    FakeButtons() = default;
    // Starting from a known text lets a test tell captions that SetCaption replaced from those it
    // left alone.
    explicit FakeButtons(const std::u16string& everyCaption) { captions.fill(everyCaption); }
    std::u16string Caption(int index) const { return captions[static_cast<std::size_t>(index)]; }
    void SetCaption(int index, const std::u16string& caption) override {
        captions[static_cast<std::size_t>(index)] = caption;
    }

    SlotTexts captions;
};

class FakeDrop : public DroppedData {
public:
    // The two answers are independent: FilePaths returns paths even when offersFileList is false.
    FakeDrop(bool offersFileList, std::vector<std::u16string> paths)
        : offersFileList_(offersFileList), paths_(std::move(paths)) {}
    bool OffersFileList() const override { return offersFileList_; }
    std::vector<std::u16string> FilePaths() const override { return paths_; }

private:
    bool offersFileList_;
    std::vector<std::u16string> paths_;
};

}  // namespace brennik::test
