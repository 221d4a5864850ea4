/*
 * Hands the process of a moved-from SpawnedProgram to the new object.
 */
#include "support/spawned_program.h"

namespace brennik::test {

SpawnedProgram::SpawnedProgram(SpawnedProgram&& other) noexcept : process_(other.process_) {
    other.process_ = kNone;
}

SpawnedProgram::~SpawnedProgram() {
    Kill();
    Wait();
}

}  // namespace brennik::test
