#include "panel/seen_file.h"

#include <array>
#include <utility>

#include "platform/file_read.h"

namespace brennik::panel {
namespace {

// FNV-1a over the bytes: enough to tell another program's edit from the file as it was.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
// The records lie within the first few MB; what follows cannot change what the panel shows.
constexpr std::uint64_t kLookedAtMost = std::uint64_t{8} << 20;

}  // namespace

bool SeenFile::Update(const std::u16string& path) {
    const std::optional<Sight> now = Look(path);
    const bool changed = !now || !seen_ || *now != *seen_;
    seen_ = now;
    return changed;
}

void SeenFile::Forget() {
    seen_.reset();
}

// The file's identity and its bytes' fingerprint; nothing when it cannot be read.
std::optional<SeenFile::Sight> SeenFile::Look(const std::u16string& path) {
    Result<platform::ReadableFile> opened = platform::ReadableFile::Open(path);
    if (!opened) {
        return std::nullopt;
    }
    platform::ReadableFile file = std::move(opened).value();
    Sight sight;
    sight.hash = kFnvOffset;
    std::array<char, 16384> buffer{};
    while (sight.size < kLookedAtMost) {
        const Result<std::size_t> read = file.Read(buffer.data(), buffer.size());
        if (!read) {
            return std::nullopt;
        }
        if (read.value() == 0) {
            break;
        }
        for (std::size_t i = 0; i < read.value(); ++i) {
            sight.hash = (sight.hash ^ static_cast<unsigned char>(buffer[i])) * kFnvPrime;
        }
        sight.size += read.value();
    }
    const Result<platform::FileIdentity> identity = file.Identity();
    if (!identity) {
        return std::nullopt;
    }
    sight.identity = identity.value();
    return sight;
}

}  // namespace brennik::panel
