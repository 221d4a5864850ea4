// The Qt window's waiter passes the waiters' contract, the application's event loop giving
// its watches their turns (offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/waiter_contract.h"
#include "window/qt/qt_waiter.h"

namespace brennik::test {
namespace {

void RunEventsFor(platform::Waiter&, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

const WaiterRig kQtWaiter{
    "QtWaiter",
    [] { return std::make_unique<QtWaiter>(); },
    RunEventsFor,
};

INSTANTIATE_TEST_SUITE_P(Qt, WaiterContract, ::testing::Values(kQtWaiter),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brennik::test

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
