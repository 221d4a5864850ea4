# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): for a Debian package, the tools
# that find its library dependencies must be there. Without them CPack would make a package
# whose Depends lacks the Qt libraries, which installs and then cannot start.

# A tool is found only where it may be run.
cmake_policy(SET CMP0109 NEW)
if(CPACK_GENERATOR STREQUAL "DEB")
    set(brennik_missing "")
    foreach(tool IN ITEMS file dpkg-shlibdeps dpkg-deb)
        find_program(brennik_tool_${tool} ${tool})
        if(NOT brennik_tool_${tool})
            list(APPEND brennik_missing ${tool})
        endif()
    endforeach()
    if(brennik_missing)
        list(JOIN brennik_missing ", " brennik_missing)
        message(FATAL_ERROR "The Debian package needs ${brennik_missing} (Debian packages "
                            "file and dpkg-dev; tools/install-deps.sh run installs them).")
    endif()
endif()
