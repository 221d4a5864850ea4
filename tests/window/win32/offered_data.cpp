/*
 * Plays the giving side of a drop for the tests. A receiver asks QueryGetData whether a format is
 * on offer and then calls GetData, which repeats that check and has FileListMemory build a fresh
 * block from the stored paths. Without paths, only text is announced.
 */
#include "offered_data.h"

#include <shlobj.h>

#include <cstring>
#include <utility>

namespace brennik::test {

OfferedData::OfferedData(std::optional<std::vector<std::wstring>> files)
    : files_(std::move(files)) {}

HRESULT STDMETHODCALLTYPE OfferedData::QueryInterface(REFIID iid, void** object) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
        *object = static_cast<IDataObject*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE OfferedData::QueryGetData(FORMATETC* format) {
    const bool fileList =
        files_ && format->cfFormat == CF_HDROP && (format->tymed & TYMED_HGLOBAL) != 0;
    const bool text = format->cfFormat == CF_UNICODETEXT;
    return fileList || text ? S_OK : DV_E_FORMATETC;
}

HRESULT STDMETHODCALLTYPE OfferedData::GetData(FORMATETC* format, STGMEDIUM* medium) {
    // Text is announced but not delivered. Past this check files_ surely holds a value, so it can
    // be dereferenced below.
    if (QueryGetData(format) != S_OK || format->cfFormat != CF_HDROP) {
        return DV_E_FORMATETC;
    }
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = FileListMemory(*files_);
    // With no release object, the receiver owns the block and frees it.
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

// DROPFILES followed by the paths, each ended by a null, and one more null.
HGLOBAL FileListMemory(const std::vector<std::wstring>& files) {
    std::wstring names;
    for (const std::wstring& file : files) {
        names += file;
        names += L'\0';
    }
    // The extra null ends the list: "a" and "bc" become a, 0, b, c, 0, 0, which is 12 bytes after
    // the header.
    names += L'\0';
    const std::size_t size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* bytes = static_cast<char*>(GlobalLock(memory));
    DROPFILES header{};
    header.pFiles = sizeof(DROPFILES);
    header.fWide = TRUE;
    std::memcpy(bytes, &header, sizeof(header));
    std::memcpy(bytes + sizeof(header), names.data(), names.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

}  // namespace brennik::test
