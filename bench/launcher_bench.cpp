// What opening a slot costs in the launcher itself (recording client) and what a start
// through the Linux desktop client costs (posix_spawn, exec, wait).
#include <benchmark/benchmark.h>

#include <string>

#include "launcher/launch_slot.h"
#include "platform/automation.h"
#include "support/recording_automation.h"

namespace {

void BM_ExtensionAndRoute(benchmark::State& state) {
    const std::u16string path = u"C:\\Users\\山田\\Documents\\old.files\\予算 2024 最終版.XLS";
    for (auto _ : state) {
        benchmark::DoNotOptimize(brennik::RouteFor(brennik::ExtensionOf(path)));
    }
}
BENCHMARK(BM_ExtensionAndRoute);

void BM_SpreadsheetRouteRecorded(benchmark::State& state) {
    const std::u16string path = u"C:\\data\\Budget.xls";
    for (auto _ : state) {
        brennik::test::RecordingAutomationClient client;
        benchmark::DoNotOptimize(brennik::LaunchSlot(path, client).ok());
        benchmark::DoNotOptimize(client.calls().data());
    }
}
BENCHMARK(BM_SpreadsheetRouteRecorded);

#ifndef _WIN32
// The fallback route on an executable file: started with posix_spawn in a session of its own
// and waited for through its process descriptor until it ends.
void BM_DesktopRunOfAnExecutable(benchmark::State& state) {
    const std::u16string path = u"/bin/true";
    const auto client = brennik::platform::CreateSystemAutomationClient();
    for (auto _ : state) {
        benchmark::DoNotOptimize(brennik::LaunchSlot(path, *client).ok());
    }
}
BENCHMARK(BM_DesktopRunOfAnExecutable)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
