# Run by cpack after it packs (CPACK_POST_BUILD_SCRIPTS): a Debian package whose Depends does
# not name the Qt libraries the program links is removed and the packing fails.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    execute_process(COMMAND dpkg-deb -f ${package} Depends OUTPUT_VARIABLE depends
                    RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT depends MATCHES "libqt6widgets6")
        file(REMOVE ${package})
        message(FATAL_ERROR "${package} was removed: its Depends names no Qt 6 library "
                            "(\"${depends}\"), so it would install a program that cannot start.")
    endif()
endforeach()
