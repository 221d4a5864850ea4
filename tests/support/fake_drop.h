#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/dropped_data.h"

namespace brennik::test {

// Data dropped on a slot: whether it offers a file list, and the paths it holds.
class FakeDrop : public DroppedData {
public:
    FakeDrop(bool offersFileList, std::vector<std::u16string> paths)
        : offersFileList_(offersFileList), paths_(std::move(paths)) {}
    bool OffersFileList() const override { return offersFileList_; }
    std::vector<std::u16string> FilePaths() const override { return paths_; }

private:
    bool offersFileList_;
    std::vector<std::u16string> paths_;
};

}  // namespace brennik::test
