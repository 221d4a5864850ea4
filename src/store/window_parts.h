#pragma once

#include <string>
#include <vector>

namespace brennik {

// What the store needs of the window. Form1 implements these; tests use fakes.

// The captions of the 40 slot buttons, Command1(0) to Command1(39).
class SlotButtons {
public:
    virtual ~SlotButtons() = default;
    virtual std::u16string Caption(int index) const = 0;
    virtual void SetCaption(int index, const std::u16string& caption) = 0;
};

// The edit-mode marker, the caption of Label1: "" in normal mode, "2" in edit mode.
class EditModeMarker {
public:
    virtual ~EditModeMarker() = default;
    virtual std::u16string Marker() const = 0;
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
