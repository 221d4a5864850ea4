#include "platform/missing_target.h"

namespace brennik::platform {
namespace {

std::u16string_view WordingFor(MissingPart part) {
    switch (part) {
        case MissingPart::Drive:
            return u"ドライブが見つからないため、「%1」を開けませんでした。";
        case MissingPart::Share:
            return u"ネットワーク上の共有フォルダーが見つからないため、「%1」を開けませんでした。";
        case MissingPart::FileOrFolder:
            return u"ファイルまたはフォルダーが見つからないため、「%1」を開けませんでした。";
        case MissingPart::Program:
            return u"プログラムまたはファイルが見つからないため、「%1」を開けませんでした。";
    }
    return {};
}

}  // namespace

Status MissingTarget(MissingPart part, std::u16string_view path) {
    return Status::Failure(ErrorKind::NotFound, FormatText(WordingFor(part), {path}));
}

}  // namespace brennik::platform
