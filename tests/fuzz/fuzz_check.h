#pragma once

#include <cstdio>
#include <cstdlib>

namespace brennik::fuzz {

// Ends the run with the place of the broken property, so libFuzzer keeps the input.
inline void CheckAt(bool condition, const char* file, int line) {
    if (!condition) {
        std::fprintf(stderr, "property broken at %s:%d\n", file, line);
        std::abort();
    }
}

}  // namespace brennik::fuzz

#define Check(condition) ::brennik::fuzz::CheckAt((condition), __FILE__, __LINE__)
