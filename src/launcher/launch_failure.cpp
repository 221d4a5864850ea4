#include "launch_failure.h"

#include <array>

namespace brennik {

namespace {

constexpr std::u16string_view kWording = u"「%1」を開けませんでした。\n%2に失敗しました。\n%3";
constexpr std::u16string_view kNoReason = u"理由は知らされませんでした。";
constexpr std::u16string_view kNotAnObject = u"オブジェクトが返されませんでした。";

// Puts arguments[n - 1] in place of each "%n" in one pass, so a "%2" inside an
// argument stays as it is.
std::u16string Fill(std::u16string_view wording,
                    const std::array<std::u16string_view, 3>& arguments) {
    std::u16string text;
    for (std::size_t i = 0; i < wording.size(); ++i) {
        const bool placeholder = wording[i] == u'%' && i + 1 < wording.size() &&
                                 wording[i + 1] >= u'1' && wording[i + 1] <= u'3';
        if (placeholder) {
            text += arguments[static_cast<std::size_t>(wording[i + 1] - u'1')];
            ++i;
        } else {
            text += wording[i];
        }
    }
    return text;
}

}  // namespace

Status StepFailed(std::u16string_view path, std::u16string_view step, const Status& reason) {
    const std::u16string_view why = reason.message().empty() ? kNoReason : reason.message();
    return Status::Failure(Fill(kWording, {path, step, why}));
}

Result<platform::ObjectRef> ObjectFrom(const Result<platform::Value>& returned,
                                       std::u16string_view path, std::u16string_view step) {
    if (!returned) {
        return StepFailed(path, step, returned.status());
    }
    if (const auto* object = std::get_if<platform::ObjectRef>(&returned.value())) {
        return *object;
    }
    return StepFailed(path, step, Status::Failure(std::u16string(kNotAnObject)));
}

}  // namespace brennik
