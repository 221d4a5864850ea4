#pragma once

#include <string>

#include "store/settings_encoding.h"

namespace brennik {

// The settings file as a save or drop will write it, in reading form, and whether that
// changes anything: a plan that changes nothing is not written.
struct PlannedFile {
    Encoding encoding = Encoding::Cp932;
    std::string text;
    bool changes = false;
};

// The file's bytes: the text in the planned encoding, with its byte-order mark.
std::string PlannedBytes(const PlannedFile& planned);

}  // namespace brennik
