/*
 * Writes and reads the names of temporary files and decides which ones are leftovers. The writer
 * cleans the computer's name, and the reader accepts only a name that this cleaning would leave
 * unchanged, so both sides must keep the same character set and length limit.
 */
#include "platform/temporary_name.h"

#include <cstddef>

namespace brennik::platform {
namespace {

constexpr std::size_t kLongestComputerName = 63;
// Ten digits are enough for the largest 32-bit value, 4294967295.
constexpr std::size_t kLongestNumber = 10;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

bool IsDecimal(std::string_view text) {
    return !text.empty() && text.size() <= kLongestNumber &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Does no checking of its own: OwnerOfTemporary calls it only on text that IsDecimal accepted.
unsigned long DecimalValue(std::string_view digits) {
    unsigned long value = 0;
    for (const char digit : digits) {
        value = value * 10 + static_cast<unsigned long>(digit - '0');
    }
    return value;
}

}  // namespace

std::string TemporaryComputerName(std::string_view systemName) {
    std::string name;
    // Works byte by byte, so a character of three UTF-8 bytes becomes three "_".
    for (const char c : systemName.substr(0, kLongestComputerName)) {
        name += IsNameCharacter(c) ? c : '_';
    }
    return name.empty() ? std::string("pc") : name;
}

std::string TemporaryNameRest(std::string_view computer, unsigned long process,
                              unsigned long number) {
    return std::string(computer) + "-" + std::to_string(process) + "-" + std::to_string(number) +
           std::string(kTemporaryEnd);
}

std::optional<TemporaryOwner> OwnerOfTemporary(std::string_view rest) {
    if (!rest.ends_with(kTemporaryEnd)) {
        return std::nullopt;
    }
    rest.remove_suffix(kTemporaryEnd.size());
    // Splits from the right because the computer's name may itself contain "-": "my-pc-120-3.tmp"
    // gives number 3, then process 120, then computer "my-pc".
    const std::size_t numberDash = rest.rfind('-');
    if (numberDash == std::string_view::npos || !IsDecimal(rest.substr(numberDash + 1))) {
        return std::nullopt;
    }
    rest = rest.substr(0, numberDash);
    const std::size_t processDash = rest.rfind('-');
    // With no second dash this is the older form: "120-3.tmp" gives process 120 and no computer.
    if (processDash == std::string_view::npos) {
        return IsDecimal(rest) ? std::optional(TemporaryOwner{std::nullopt, DecimalValue(rest)})
                               : std::nullopt;
    }
    const std::string_view computer = rest.substr(0, processDash);
    const std::string_view process = rest.substr(processDash + 1);
    if (computer.empty() || computer.size() > kLongestComputerName || !IsDecimal(process) ||
        TemporaryComputerName(computer) != computer) {
        return std::nullopt;
    }
    return TemporaryOwner{std::string(computer), DecimalValue(process)};
}

bool TemporaryIsStale(const TemporaryOwner& owner, std::string_view thisComputer,
                      const std::function<bool(unsigned long)>& processEnded,
                      std::chrono::system_clock::duration age) {
    // A process number means something only on the computer that gave it. Owners from elsewhere,
    // or with no computer recorded, are judged by age alone.
    if (owner.computer && *owner.computer == thisComputer) {
        return processEnded(owner.process);
    }
    return age >= kForeignTemporaryLife;
}

}  // namespace brennik::platform
