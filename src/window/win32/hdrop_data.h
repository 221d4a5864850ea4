#pragma once

#include <windows.h>

#include <objidl.h>

#include "store/dropped_data.h"

namespace brennik::win32 {

// Data dropped from another program through OLE, as the store sees it: the file list is
// the file manager's format (CF_HDROP), each path as Windows delivers it.
class HdropData final : public DroppedData {
public:
    explicit HdropData(IDataObject& data);

    bool OffersFileList() const override;
    std::vector<std::u16string> FilePaths() const override;

private:
    IDataObject& data_;
};

}  // namespace brennik::win32
