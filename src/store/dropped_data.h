#pragma once

#include <string>
#include <vector>

namespace brennik {

// What the store needs of the window: the data of a drop. Each window implements it over
// its toolkit's drop; tests use a fake. What a slot shows the store keeps in the slot table
// (Module1) only: the panel tells the window.

// Data dropped on a slot button from another program.
class DroppedData {
public:
    virtual ~DroppedData() = default;
    // Whether the data offers the file list (files dragged from the file manager).
    virtual bool OffersFileList() const = 0;
    // The dropped files' full paths, in order.
    virtual std::vector<std::u16string> FilePaths() const = 0;
};

}  // namespace brennik
