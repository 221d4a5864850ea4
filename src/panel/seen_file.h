#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_check.h"

namespace brennik::panel {

// What the panel last saw of its settings file when it last read or wrote it: the file's
// identity and a fingerprint of its bytes, so that a notice of a change the panel made itself
// reads nothing. The bytes are read, not only the identity looked at: on a network file
// system another computer's change can keep a stale identity for many seconds.
class SeenFile {
public:
    // Takes the file at path as it is now for what was seen; tells whether it may differ
    // from what was seen before (also when either is not known).
    bool Update(const std::u16string& path);
    // After a read or write that failed: nothing is known, so the next look counts as a change.
    void Forget();

private:
    struct Sight {
        platform::FileIdentity identity;
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
        bool operator==(const Sight&) const = default;
    };

    static std::optional<Sight> Look(const std::u16string& path);

    std::optional<Sight> seen_;
};

}  // namespace brennik::panel
