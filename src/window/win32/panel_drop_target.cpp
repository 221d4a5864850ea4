/*
 * Answers OLE's drag calls for the whole window by asking the sink which slot lies under the
 * pointer. DragEnter, DragOver and Drop all settle the effect through EffectAt, so the cursor
 * shown while dragging and the final drop follow one rule. Only Drop reads the data, and it passes
 * them to the sink during the call.
 */
#include "window/win32/panel_drop_target.h"

#include "window/win32/hdrop_data.h"

namespace brennik::win32 {

DWORD ChosenDropEffect(DWORD allowed) {
    // The order is the preference: a source allowing copy, move and link gets copy; one allowing
    // move alone gets none.
    for (const DWORD effect : {DWORD{DROPEFFECT_COPY}, DWORD{DROPEFFECT_LINK}}) {
        if ((allowed & effect) != 0) {
            return effect;
        }
    }
    return DROPEFFECT_NONE;
}

PanelDropTarget::PanelDropTarget(DropSink& sink) : sink_(sink) {}

HRESULT STDMETHODCALLTYPE PanelDropTarget::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE PanelDropTarget::AddRef() {
    return ++references_;
}

ULONG STDMETHODCALLTYPE PanelDropTarget::Release() {
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    // The count is returned from the local, as the object may already be deleted here.
    return left;
}

DWORD PanelDropTarget::EffectAt(POINTL point, DWORD allowed,
                                std::optional<std::int16_t>& slot) const {
    // OLE gives the point in screen coordinates, which SlotAt expects.
    slot = sink_.SlotAt({point.x, point.y});
    return slot ? ChosenDropEffect(allowed) : DWORD{DROPEFFECT_NONE};
}

HRESULT STDMETHODCALLTYPE PanelDropTarget::DragEnter(IDataObject* /*data*/, DWORD keys,
                                                     POINTL point, DWORD* effect) {
    return DragOver(keys, point, effect);
}

HRESULT STDMETHODCALLTYPE PanelDropTarget::DragOver(DWORD /*keys*/, POINTL point, DWORD* effect) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    std::optional<std::int16_t> slot;
    *effect = EffectAt(point, *effect, slot);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE PanelDropTarget::DragLeave() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE PanelDropTarget::Drop(IDataObject* data, DWORD /*keys*/, POINTL point,
                                                DWORD* effect) {
    if (effect == nullptr) {
        return E_INVALIDARG;
    }
    std::optional<std::int16_t> slot;
    *effect = EffectAt(point, *effect, slot);
    // An effect other than none implies that a slot was found, so reading the optional is valid.
    if (*effect != DROPEFFECT_NONE && data != nullptr) {
        sink_.SlotDataDropped(*slot, HdropData(*data));
    }
    return S_OK;
}

}  // namespace brennik::win32
