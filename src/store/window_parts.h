#pragma once

#include <string>
#include <vector>

namespace brennik {

// What the store needs of the window. Form1 implements these; tests use fakes.

// The 40 slot buttons, Command1(0) to Command1(39): told what to show. What each slot
// shows is kept in the slot table, never read back from a button.
class SlotButtons {
public:
    virtual ~SlotButtons() = default;
    virtual void SetCaption(int index, const std::u16string& caption) = 0;
};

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
