#pragma once

#include <optional>
#include <string>

#include "platform/file_check.h"

namespace brennik::panel {

// What the panel last saw of its settings file: the file's identity when the panel last read
// or wrote it, so that a notice of a change the panel made itself reads nothing. Where the
// system cannot tell an identity, every look counts as a change.
class SeenFile {
public:
    // Takes the file at path as it is now for what was seen; tells whether it may differ
    // from what was seen before (also when either is not known).
    bool Update(const std::u16string& path);
    // After a read or write that failed: nothing is known, so the next look counts as a change.
    void Forget();

private:
    std::optional<platform::FileIdentity> seen_;
};

}  // namespace brennik::panel
