# Cross build for 64-bit Windows with Debian's mingw-w64 (the -posix compilers, whose
# C++ threads need winpthreads). Everything is linked statically, so the programs run
# without libgcc, libstdc++ or libwinpthread DLLs beside them.
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRENNIK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRENNIK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRENNIK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BRENNIK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${BRENNIK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Without a build type of its own the build makes the program as users get it: optimised,
# and (src/window/win32) without debug information.
set(CMAKE_BUILD_TYPE_INIT Release)

# Test programs run under Wine: ctest, and GoogleTest's discovery when it runs
# before the tests (the build itself never starts a Windows program).
find_program(BRENNIK_WINE wine)
if(BRENNIK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BRENNIK_WINE})
endif()
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
