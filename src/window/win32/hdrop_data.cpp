/*
 * Reads the CF_HDROP file list out of an OLE data object, asking with the same format description
 * whether a list is offered and for the list itself.
 */
#include "window/win32/hdrop_data.h"

#include <shellapi.h>

#include <string>

#include "platform/windows/wide_text.h"

namespace brennik::win32 {
namespace {

FORMATETC FileListFormat() {
    return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

std::u16string DroppedPath(HDROP drop, UINT index) {
    // Without a buffer the call returns the length less the terminating null: a path of 10
    // characters gets 11 elements and is cut back to 10.
    const UINT length = DragQueryFileW(drop, index, nullptr, 0);
    std::wstring path(static_cast<std::size_t>(length) + 1, L'\0');
    const UINT copied = DragQueryFileW(drop, index, path.data(), length + 1);
    path.resize(copied);
    return platform::FromWide(path);
}

}  // namespace

HdropData::HdropData(IDataObject& data) : data_(data) {}

bool HdropData::OffersFileList() const {
    FORMATETC format = FileListFormat();
    return data_.QueryGetData(&format) == S_OK;
}

std::vector<std::u16string> HdropData::FilePaths() const {
    std::vector<std::u16string> paths;
    FORMATETC format = FileListFormat();
    STGMEDIUM medium{};
    if (data_.GetData(&format, &medium) != S_OK) {
        return paths;
    }
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal != nullptr) {
        if (const auto drop = static_cast<HDROP>(GlobalLock(medium.hGlobal))) {
            // The index 0xFFFFFFFF asks for the number of files, not for a path.
            const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
            for (UINT i = 0; i < count; ++i) {
                paths.push_back(DroppedPath(drop, i));
            }
            GlobalUnlock(medium.hGlobal);
        }
    }
    // After a successful GetData the medium is the caller's to release, even when it held no
    // usable list.
    ReleaseStgMedium(&medium);
    return paths;
}

}  // namespace brennik::win32
