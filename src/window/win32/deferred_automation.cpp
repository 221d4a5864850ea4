#include "window/win32/deferred_automation.h"

namespace brennik::win32 {

void DeferredAutomationClient::Make() {
    // Further calls do nothing, so Make may come before or after the first use. The test takes no
    // lock: calls belong on one thread, the one whose COM apartment the client joins.
    if (client_ == nullptr) {
        client_ = platform::CreateSystemAutomationClient(waiter_);
    }
}

// The way to the real client for the methods below; using client_ directly would meet null before
// the first use.
platform::AutomationClient& DeferredAutomationClient::Client() {
    Make();
    return *client_;
}

Status DeferredAutomationClient::LookForTarget(const std::u16string& path,
                                               platform::TargetUse use) {
    return Client().LookForTarget(path, use);
}

Result<platform::ObjectRef> DeferredAutomationClient::CreateByClassId(const std::u16string& clsid,
                                                                      const std::u16string& iid) {
    return Client().CreateByClassId(clsid, iid);
}

Result<platform::ObjectRef> DeferredAutomationClient::CreateByProgId(const std::u16string& progId,
                                                                     const std::u16string& iid) {
    return Client().CreateByProgId(progId, iid);
}

Result<platform::Value> DeferredAutomationClient::GetProperty(platform::ObjectRef object,
                                                              const std::u16string& name,
                                                              platform::Locale locale) {
    return Client().GetProperty(object, name, locale);
}

Status DeferredAutomationClient::PutProperty(platform::ObjectRef object, const std::u16string& name,
                                             const platform::Value& value,
                                             platform::Locale locale) {
    return Client().PutProperty(object, name, value, locale);
}

Result<platform::Value> DeferredAutomationClient::CallMethod(
    platform::ObjectRef object, const std::u16string& name,
    const std::vector<platform::Value>& arguments, platform::Locale locale) {
    return Client().CallMethod(object, name, arguments, locale);
}

void DeferredAutomationClient::Release(platform::ObjectRef object) {
    Client().Release(object);
}

// The setting is not stored here but goes straight to the real client, which is made for it if
// need be.
void DeferredAutomationClient::SetBusyErrorSwitch(bool on) {
    Client().SetBusyErrorSwitch(on);
}

void DeferredAutomationClient::SetBusyTimeout(std::int32_t milliseconds) {
    Client().SetBusyTimeout(milliseconds);
}

// Counts as a use like the others: the client is made even when a process is all that is started.
Status DeferredAutomationClient::StartProcess(const platform::ProcessStart& start) {
    return Client().StartProcess(start);
}

Status DeferredAutomationClient::OpenWithAssociation(const std::u16string& path) {
    return Client().OpenWithAssociation(path);
}

}  // namespace brennik::win32
