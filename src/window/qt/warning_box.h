#pragma once

#include "window/qt/message_sink.h"

namespace brennik {

// Shows each message in a modal warning box captioned "Brennik", over the panel's window,
// and asks each question in a question box (window/qt/question_box.h).
class WarningBox final : public MessageSink {
public:
    void Warn(QWidget& window, const std::u16string& message) override;
    int Ask(QWidget& window, const panel::Question& question) override;
};

}  // namespace brennik
