/*
 * Builds the end of a temporary file's name for a test, with 7 as the fixed last part wherever the
 * process is named.
 */
#include "support/temporary_names.h"

#include "platform/temporary_name.h"

namespace brennik::test {

std::string TemporaryNameRestOf(Computer computer, unsigned long process) {
    switch (computer) {
        case Computer::This:
            return platform::TemporaryNameRest(platform::ThisComputer(), process, 7);
        case Computer::Another:
            return platform::TemporaryNameRest("OTHER-PC", process, 7);
        case Computer::NotOurs:
            return "x.tmp";
        case Computer::Unnamed:
            break;
    }
    // Process 1234 gives "1234-7.tmp".
    return std::to_string(process) + "-7.tmp";
}

}  // namespace brennik::test
