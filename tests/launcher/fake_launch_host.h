#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "launcher/launch_host.h"
#include "launcher/launch_slot.h"
#include "platform/recording_automation.h"

namespace brennik::test {

// The window as the launcher sees it: a stay-open box to set, and a record of what the
// launcher asked for. It notes how many automation calls had been made when the program
// was told to end.
class FakeLaunchHost final : public LaunchHost {
public:
    explicit FakeLaunchHost(const platform::RecordingAutomationClient* client = nullptr)
        : client_(client) {}

    std::int16_t StayOpenValue() const override {
        ++stayOpenReads;
        return stayOpen;
    }
    void EndProgram() override {
        ++endCount;
        if (client_) {
            callsAtEnd = client_->calls().size();
        }
    }
    void ReportFailure(const std::u16string& message) override { reports.push_back(message); }

    std::int16_t stayOpen = 0;
    mutable int stayOpenReads = 0;
    int endCount = 0;
    std::optional<std::size_t> callsAtEnd;
    std::vector<std::u16string> reports;

private:
    const platform::RecordingAutomationClient* client_;
};

// Runs LaunchSlot on slot index of a table that holds path there.
inline void LaunchPath(const std::u16string& path, platform::AutomationClient& client,
                       LaunchHost& host, std::int16_t index = 7) {
    Module1 table;
    table.SlotPath[static_cast<std::size_t>(index)] = path;
    LaunchSlot(table, index, client, host);
}

}  // namespace brennik::test
