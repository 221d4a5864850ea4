#pragma once

#include <windows.h>

#include <ole2.h>

#include <cstdint>

#include "window_parts.h"

namespace brennik::win32 {

// Where the data dropped on a slot button goes.
class SlotDropSink {
public:
    virtual ~SlotDropSink() = default;
    virtual void SlotDataDropped(std::int16_t index, const DroppedData& data) = 0;
};

// The effect the panel takes a drop with, from those the source allows: a copy, else a
// link, never a move (the panel only records the path; a move accepted here could make
// the source delete the file it thinks was moved). DROPEFFECT_NONE when neither.
DWORD ChosenDropEffect(DWORD allowed);

// COM interfaces have no virtual destructor: the object deletes itself in Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The OLE drop target of slot button index: takes any data as a copy or a link and hands
// what is dropped to the sink, which must outlive the target's registration.
class SlotDropTarget final : public IDropTarget {
public:
    SlotDropTarget(std::int16_t index, SlotDropSink& sink);
    SlotDropTarget(const SlotDropTarget&) = delete;
    SlotDropTarget& operator=(const SlotDropTarget&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDropTarget
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                   DWORD* effect) override;

private:
    ~SlotDropTarget() = default;

    ULONG references_ = 1;
    std::int16_t index_;
    SlotDropSink& sink_;
};

#pragma GCC diagnostic pop

}  // namespace brennik::win32
