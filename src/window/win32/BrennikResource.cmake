# The Windows resource of the program: brennik.rc with the icon that xpm2ico makes from
# the two XPM images of the window, and the program's manifest. The tool runs on the machine that builds, so in a
# cross build it is compiled with the build machine's own C++ compiler.
#   brennik_add_windows_resource(TARGET XPM32 XPM16)
set(BRENNIK_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(BRENNIK_XPM2ICO_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../../../tools/xpm2ico.cpp)

function(brennik_xpm2ico_command result)
    if(CMAKE_CROSSCOMPILING)
        find_program(BRENNIK_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
        set(tool ${CMAKE_BINARY_DIR}/host-tools/xpm2ico)
        if(NOT TARGET brennik_xpm2ico)
            add_custom_command(OUTPUT ${tool}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host-tools
                COMMAND ${BRENNIK_HOST_CXX} -std=c++20 -O2 -o ${tool} ${BRENNIK_XPM2ICO_SOURCE}
                DEPENDS ${BRENNIK_XPM2ICO_SOURCE}
                COMMENT "Building xpm2ico for the build machine")
            add_custom_target(brennik_xpm2ico DEPENDS ${tool})
        endif()
        set(${result} ${tool} PARENT_SCOPE)
    else()
        if(NOT TARGET brennik_xpm2ico)
            add_executable(brennik_xpm2ico ${BRENNIK_XPM2ICO_SOURCE})
        endif()
        set(${result} $<TARGET_FILE:brennik_xpm2ico> PARENT_SCOPE)
    endif()
endfunction()

# Writes the icon file ICO from the XPM images that follow, in that order.
function(brennik_add_icon ico)
    brennik_xpm2ico_command(tool)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${tool} ${ico} ${ARGN}
        DEPENDS brennik_xpm2ico ${tool} ${ARGN}
        COMMENT "Making ${ico}")
endfunction()

function(brennik_add_windows_resource target xpm32 xpm16)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-resource)
    file(MAKE_DIRECTORY ${folder})
    brennik_add_icon(${folder}/brennik.ico ${xpm32} ${xpm16})
    target_sources(${target} PRIVATE ${BRENNIK_RESOURCE_DIR}/brennik.rc ${folder}/brennik.ico)
    set_property(SOURCE ${BRENNIK_RESOURCE_DIR}/brennik.rc APPEND PROPERTY
        OBJECT_DEPENDS ${folder}/brennik.ico ${BRENNIK_RESOURCE_DIR}/brennik.manifest
        ${BRENNIK_RESOURCE_DIR}/common_controls.manifest)
    # windres and rc find "brennik.ico" and the version's header on the include path.
    target_include_directories(${target} PRIVATE ${folder} ${PROJECT_BINARY_DIR}/generated)
endfunction()
