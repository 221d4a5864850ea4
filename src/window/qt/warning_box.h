#pragma once

#include "window/qt/message_sink.h"

namespace brennik {

// Shows each message in a modal warning box captioned "Brennik", over the panel's window.
class WarningBox final : public MessageSink {
public:
    void Warn(QWidget& window, const std::u16string& message) override;
};

}  // namespace brennik
