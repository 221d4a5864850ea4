# brennik::compile_options, the compile and link options of every target of the project: high
# warning levels, optionally as errors, optionally with the sanitizers, and hardening on Linux.
add_library(brennik_compile_options INTERFACE)
add_library(brennik::compile_options ALIAS brennik_compile_options)

target_compile_options(brennik_compile_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
# GCC 12 reports overlapping copies in std::string concatenations that inline at -O3 (its
# bug 105329): false reports only, so that release builds stay clean.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(brennik_compile_options INTERFACE -Wno-restrict)
endif()
if(BRENNIK_WERROR)
    target_compile_options(brennik_compile_options INTERFACE -Werror)
endif()
if(BRENNIK_SANITIZE)
    target_compile_options(brennik_compile_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(brennik_compile_options INTERFACE -fsanitize=address,undefined)
    # GCC's flow analysis gives false "maybe uninitialized" reports on std::variant
    # once the sanitizers' instrumentation is in; the plain build keeps the warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(brennik_compile_options INTERFACE -Wno-maybe-uninitialized)
    endif()
endif()

# Hardened as Debian builds its packages: fortified C library calls in optimised builds, and
# a global offset table that is read-only once the program has started.
if(NOT WIN32 AND NOT BRENNIK_SANITIZE)
    target_compile_definitions(brennik_compile_options INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    target_link_options(brennik_compile_options INTERFACE LINKER:-z,relro,-z,now)
endif()
