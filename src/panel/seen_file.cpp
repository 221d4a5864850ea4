#include "panel/seen_file.h"

namespace brennik::panel {
namespace {

// The identity of the file at path, or nothing when the system cannot tell one (no file,
// a failed look, or a system that gives none and leaves every field zero).
std::optional<platform::FileIdentity> KnownIdentity(const std::u16string& path) {
    const Result<std::optional<platform::FileIdentity>> looked = platform::IdentityOf(path);
    if (!looked || !looked.value() || *looked.value() == platform::FileIdentity{}) {
        return std::nullopt;
    }
    return looked.value();
}

}  // namespace

bool SeenFile::Update(const std::u16string& path) {
    const std::optional<platform::FileIdentity> now = KnownIdentity(path);
    const bool changed = !now || !seen_ || *now != *seen_;
    seen_ = now;
    return changed;
}

void SeenFile::Forget() {
    seen_.reset();
}

}  // namespace brennik::panel
