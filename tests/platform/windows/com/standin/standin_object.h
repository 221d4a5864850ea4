#pragma once

#include <windows.h>

#include <oaidl.h>

#include <array>
#include <string>

namespace brennik::standin {

// What keeps a server process alive: live objects and locks. The process ends once
// both have been zero for a while.
class ServerState {
public:
    void ObjectCreated();
    void ObjectDestroyed();
    void Lock(bool lock);
    // True when nothing has been alive or locked for at least milliseconds.
    bool IdleFor(ULONGLONG milliseconds) const;
    // Starts the idle time anew.
    void Touch();

private:
    long objects_ = 0;
    long locks_ = 0;
    ULONGLONG lastActive_ = GetTickCount64();
};

// The objects the stand-ins stand in for.
enum class Kind {
    ExcelApplication,
    Workbooks,
    Workbook,
    WordApplication,
    Documents,
    Document,
    Browser
};

// The name an object has in the log and in "Fail" orders ("Excel.Application", "Workbooks").
const wchar_t* KindName(Kind kind);

// COM interfaces have no virtual destructor: the object deletes itself in Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// One stand-in object: members by name through IDispatch, every call written to the log.
class StandInObject final : public IDispatch {
public:
    // A new object with one reference.
    static StandInObject* Create(Kind kind, ServerState& state);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

private:
    StandInObject(Kind kind, ServerState& state);
    ~StandInObject();

    HRESULT Perform(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result);
    HRESULT ReturnNew(Kind kind, VARIANT* result);

    Kind kind_;
    ServerState& state_;
    long references_ = 1;
    bool visible_ = false;
    std::array<LCID, 8> namesLocale_{};
};

#pragma GCC diagnostic pop

}  // namespace brennik::standin
