#pragma once

#include "message_sink.h"

class QWidget;

namespace brennik {

// Shows each message in a modal warning box captioned "Brennik", over the panel's window.
class WarningBox final : public MessageSink {
public:
    // The window the boxes belong to; it must outlive every message.
    void ShowOver(QWidget& window);
    void Warn(const std::u16string& message) override;

private:
    QWidget* window_ = nullptr;
};

}  // namespace brennik
