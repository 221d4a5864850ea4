/*
 * Prepares a fresh set of orders and a client for each test, and skips the test outside Wine.
 */
#include "standin_fixture.h"

#include "standin/standin_control.h"

namespace brennik::test {

void StandInTest::SetUp() {
    if (!standin::RunningUnderWine()) {
        GTEST_SKIP() << "the stand-ins carry the real identifiers of Excel, Word and Internet "
                        "Explorer: they run only in a throwaway Wine prefix";
    }
    ASSERT_TRUE(StandInsRegistered()) << "the stand-ins are not registered: "
                                         "tests/platform/windows/com/register.sh PREFIX BUILD-DIR";
    orders_.emplace(folder_.path() / "standin.log");
    client_ = platform::CreateSystemAutomationClient();
}

void StandInTest::TearDown() {
    // The client goes first: its last releases can be logged only while the control key still
    // names the log.
    client_.reset();
    orders_.reset();
}

}  // namespace brennik::test
