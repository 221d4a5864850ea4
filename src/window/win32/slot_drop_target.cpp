/*
 * Answers OLE's drag calls for a single slot button, whose index is fixed at construction, so the
 * pointer's position plays no part. The effect comes from what the source allows, by the same
 * choice while dragging and at the drop. The data go to the sink with the index, wrapped only for
 * the length of that call.
 */
#include "slot_drop_target.h"

#include "hdrop_data.h"

namespace brennik::win32 {

DWORD ChosenDropEffect(DWORD allowed) {
    for (const DWORD effect : {DWORD{DROPEFFECT_COPY}, DWORD{DROPEFFECT_LINK}}) {
        if ((allowed & effect) != 0) {
            return effect;
        }
    }
    return DROPEFFECT_NONE;
}

SlotDropTarget::SlotDropTarget(std::int16_t index, SlotDropSink& sink)
    : index_(index), sink_(sink) {}

HRESULT STDMETHODCALLTYPE SlotDropTarget::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    // The returned pointer carries its own reference, which the caller gives back through Release.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE SlotDropTarget::AddRef() {
    return ++references_;
}

ULONG STDMETHODCALLTYPE SlotDropTarget::Release() {
    // The count starts at 1 for the creator, so the object goes once the creator and every later
    // holder have released it.
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT STDMETHODCALLTYPE SlotDropTarget::DragEnter(IDataObject* /*data*/, DWORD /*keys*/,
                                                    POINTL /*point*/, DWORD* effect) {
    // DragOver ignores keys and point, so empty values do.
    return DragOver(0, {}, effect);
}

HRESULT STDMETHODCALLTYPE SlotDropTarget::DragOver(DWORD /*keys*/, POINTL /*point*/,
                                                   DWORD* effect) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    *effect = ChosenDropEffect(*effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE SlotDropTarget::DragLeave() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE SlotDropTarget::Drop(IDataObject* data, DWORD /*keys*/, POINTL /*point*/,
                                               DWORD* effect) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    *effect = ChosenDropEffect(*effect);
    // A drop with no acceptable effect still returns S_OK; the effect of none tells the source
    // that nothing was taken.
    if (*effect != DROPEFFECT_NONE && data != nullptr) {
        sink_.SlotDataDropped(index_, HdropData(*data));
    }
    return S_OK;
}

}  // namespace brennik::win32
