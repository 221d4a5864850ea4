#include "launcher/launch_failure.h"

namespace brennik {

namespace {

// One sentence: the target, the step that failed and why. One pass puts the arguments in, so
// a "%2" inside the path stays as it is.
constexpr std::u16string_view kWording = u"「%1」を開けませんでした（%2: %3）。";
constexpr std::u16string_view kNoReason = u"理由は知らされませんでした";
constexpr std::u16string_view kNotAnObject = u"オブジェクトが返されませんでした";

// A reason stands inside the sentence: without its closing full stop and line ends.
std::u16string_view WithoutFullStop(std::u16string_view reason) {
    while (!reason.empty() && (reason.back() == u'。' || reason.back() == u'.' ||
                               reason.back() == u' ' || reason.back() == u'\n')) {
        reason.remove_suffix(1);
    }
    return reason;
}
constexpr std::u16string_view kNothingRegistered =
    u"このボタンには、開くファイルやプログラムが登録されていません。";

}  // namespace

Status StepFailed(std::u16string_view path, platform::OpenStep step, const Status& reason) {
    const std::u16string_view given = WithoutFullStop(reason.message());
    const std::u16string_view why = given.empty() ? kNoReason : given;
    // The kind of the reason stays, so the caller can tell a missing component or target.
    return Status::Failure(reason.kind(),
                           FormatText(kWording, {path, platform::OpenStepName(step), why}));
}

Status NothingRegistered() {
    return Status::Failure(ErrorKind::NoTarget, std::u16string(kNothingRegistered));
}

Status HoldCreated(ObjectHold& hold, const Result<platform::ObjectRef>& created,
                   std::u16string_view path, platform::OpenStep step) {
    if (!created) {
        return StepFailed(path, step, created.status());
    }
    hold.Hold(created.value());
    return Status::Ok();
}

Status HoldReturned(ObjectHold& hold, const Result<platform::Value>& returned,
                    std::u16string_view path, platform::OpenStep step) {
    if (!returned) {
        return StepFailed(path, step, returned.status());
    }
    const auto* object = std::get_if<platform::ObjectRef>(&returned.value());
    if (!object) {
        return StepFailed(path, step, Status::Failure(std::u16string(kNotAnObject)));
    }
    hold.Hold(*object);
    return Status::Ok();
}

}  // namespace brennik
