#pragma once

#include <windows.h>

#include <ole2.h>

#include <cstdint>
#include <optional>

#include "store/dropped_data.h"

namespace brennik::win32 {

// What the drop target needs of the window: the slot button under a point of the screen,
// and where the data dropped on it goes.
class DropSink {
public:
    virtual ~DropSink() = default;
    virtual std::optional<std::int16_t> SlotAt(POINT screenPoint) const = 0;
    virtual void SlotDataDropped(std::int16_t index, const DroppedData& data) = 0;
};

// The effect the panel takes a drop with, from those the source allows: a copy, else a
// link, never a move (the panel only records the path; a move accepted here could make
// the source delete the file it thinks was moved). DROPEFFECT_NONE when neither.
DWORD ChosenDropEffect(DWORD allowed);

// COM interfaces have no virtual destructor: the object deletes itself in Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The OLE drop target of the panel's window: data from another program is taken, as a
// copy or a link, over a slot button only, and what is dropped there goes to the sink,
// which must outlive the target's registration.
class PanelDropTarget final : public IDropTarget {
public:
    explicit PanelDropTarget(DropSink& sink);
    PanelDropTarget(const PanelDropTarget&) = delete;
    PanelDropTarget& operator=(const PanelDropTarget&) = delete;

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
    ~PanelDropTarget() = default;
    // The effect over point; the slot there, if any.
    DWORD EffectAt(POINTL point, DWORD allowed, std::optional<std::int16_t>& slot) const;

    ULONG references_ = 1;
    DropSink& sink_;
};

#pragma GCC diagnostic pop

}  // namespace brennik::win32
