#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brennik::platform {

// The temporary files a replacement writes beside a file are named
// "<file>.brennik-<computer>-<process>-<number>.tmp", so that a later start can tell its
// own leftovers and whether the save that left one may still be running. Both backends
// build and read the names here; the part after the file's name is ASCII.
inline constexpr std::string_view kTemporaryMark = ".brennik-";
inline constexpr std::string_view kTemporaryEnd = ".tmp";

// How long a temporary file of another computer (or of an older version, whose names
// carry no computer) stays before a start takes it for a leftover: no save lasts a day.
inline constexpr std::chrono::hours kForeignTemporaryLife{24};

// The computer's name as it goes into a temporary file's name: ASCII letters, digits,
// '.', '_' and '-' kept, anything else '_', at most 63 characters, "pc" when empty.
std::string TemporaryComputerName(std::string_view systemName);

// This computer's name as the temporary files carry it, from the system (each backend).
std::string ThisComputer();

// "<computer>-<process>-<number>.tmp", the part after "<file>.brennik-".
std::string TemporaryNameRest(std::string_view computer, unsigned long process,
                              unsigned long number);

// Who wrote a temporary file, read from the part of its name after "<file>.brennik-".
struct TemporaryOwner {
    std::optional<std::string> computer;  // none in an older name, "<process>-<number>.tmp"
    unsigned long process = 0;
};

// Nothing for a name that is not one of ours.
std::optional<TemporaryOwner> OwnerOfTemporary(std::string_view rest);

// Whether a start on thisComputer removes a temporary file of owner that was last written
// age ago: one of this computer's when its process has ended (processEnded is asked only
// then), any other once it is a day old.
bool TemporaryIsStale(const TemporaryOwner& owner, std::string_view thisComputer,
                      const std::function<bool(unsigned long)>& processEnded,
                      std::chrono::system_clock::duration age);

}  // namespace brennik::platform
