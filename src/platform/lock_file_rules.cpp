// The lock file's text and the rules of when one stands for a save in progress.
#include <algorithm>
#include <charconv>

#include "platform/lock_file.h"

namespace brennik::platform {
namespace {

constexpr std::string_view kFirstLine = "Brennik save lock";

// The value of the line "key: value" in text, if there is one.
std::optional<std::string_view> Field(std::string_view text, std::string_view key) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.size() > key.size() + 1 && line.starts_with(key) && line[key.size()] == ':') {
            std::string_view value = line.substr(key.size() + 1);
            while (value.starts_with(' ')) {
                value.remove_prefix(1);
            }
            return value;
        }
        start = end + 1;
    }
    return std::nullopt;
}

template <typename Number>
std::optional<Number> NumberIn(std::string_view text, std::string_view key) {
    const std::optional<std::string_view> value = Field(text, key);
    Number number{};
    if (!value) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::string LockFileText(const LockOwner& owner) {
    return std::string(kFirstLine) + "\ncomputer: " + owner.computer +
           "\nprocess: " + std::to_string(owner.process) +
           "\nmade: " + std::to_string(owner.madeAt) + "\nmark: " + std::to_string(owner.mark) +
           "\n";
}

std::optional<LockOwner> OwnerOfLockFile(std::string_view text) {
    if (!text.starts_with(std::string(kFirstLine) + "\n")) {
        return std::nullopt;
    }
    const std::optional<std::string_view> computer = Field(text, "computer");
    const auto process = NumberIn<unsigned long>(text, "process");
    const auto madeAt = NumberIn<std::int64_t>(text, "made");
    const auto mark = NumberIn<std::uint64_t>(text, "mark");
    if (!computer || computer->empty() || !process || !madeAt || !mark) {
        return std::nullopt;
    }
    return LockOwner{std::string(*computer), *process, *madeAt, *mark};
}

LockVerdict JudgeLockFile(const LockFileSeen& seen, std::string_view thisComputer, std::int64_t now,
                          std::chrono::milliseconds watched,
                          const std::function<bool(unsigned long)>& processEnded) {
    if (seen.shape != LockFileShape::Regular) {
        return LockVerdict::Foreign;
    }
    const auto older = [now](std::int64_t since, std::chrono::seconds life) {
        return now - since >= std::chrono::milliseconds(life).count();
    };
    const std::optional<LockOwner> owner = OwnerOfLockFile(seen.text);
    if (!owner) {
        return older(seen.modifiedAt, kForeignLockLife) && watched >= kUnreadableWatch
                   ? LockVerdict::Stale
                   : LockVerdict::Held;
    }
    if (owner->computer == thisComputer) {
        return processEnded(owner->process) || older(owner->madeAt, kOwnLockLife)
                   ? LockVerdict::Stale
                   : LockVerdict::Held;
    }
    return older(owner->madeAt, kForeignLockLife) ? LockVerdict::Stale : LockVerdict::Held;
}

}  // namespace brennik::platform
