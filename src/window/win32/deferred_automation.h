#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/waiter.h"

namespace brennik::win32 {

// The system's automation client, made once the window has shown (Make) or at its first
// use, whichever comes first: making it joins the thread's COM apartment, which loads OLE,
// and nothing before the first show needs that. The waiter is handed on and must outlive it.
class DeferredAutomationClient final : public platform::AutomationClient {
public:
    explicit DeferredAutomationClient(platform::Waiter& waiter) : waiter_(waiter) {}

    void Make();

    Status LookForTarget(const std::u16string& path, platform::TargetUse use) override;
    Result<platform::ObjectRef> CreateByClassId(const std::u16string& clsid,
                                                const std::u16string& iid) override;
    Result<platform::ObjectRef> CreateByProgId(const std::u16string& progId,
                                               const std::u16string& iid) override;
    Result<platform::Value> GetProperty(platform::ObjectRef object, const std::u16string& name,
                                        platform::Locale locale) override;
    Status PutProperty(platform::ObjectRef object, const std::u16string& name,
                       const platform::Value& value, platform::Locale locale) override;
    Result<platform::Value> CallMethod(platform::ObjectRef object, const std::u16string& name,
                                       const std::vector<platform::Value>& arguments,
                                       platform::Locale locale) override;
    void Release(platform::ObjectRef object) override;
    void SetBusyErrorSwitch(bool on) override;
    void SetBusyTimeout(std::int32_t milliseconds) override;
    Status StartProcess(const platform::ProcessStart& start) override;
    Status OpenWithAssociation(const std::u16string& path) override;

private:
    platform::AutomationClient& Client();

    platform::Waiter& waiter_;
    std::unique_ptr<platform::AutomationClient> client_;
};

}  // namespace brennik::win32
