#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/automation.h"
#include "standin_orders.h"
#include "support/temp_folder.h"

namespace brennik::test {

// A test against the stand-ins: its own folder and log, and the real COM client.
class StandInTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    StandInOrders& orders() { return *orders_; }
    platform::AutomationClient& client() { return *client_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    // Lets the client go, releasing whatever it still holds.
    void DropClient() { client_.reset(); }

private:
    TempFolder folder_;
    std::optional<StandInOrders> orders_;
    std::unique_ptr<platform::AutomationClient> client_;
};

}  // namespace brennik::test
