# The Windows installer: an .msi made by wixl (Debian's wixl, from msitools) from brennik.wxs,
# for one user and without an administrator.
#   brennik_add_msi(TARGET VERSION PROGRAM ICON OUTPUT [TARGET-DEPENDS...])
# adds the target TARGET that makes OUTPUT, which installs the program of the target PROGRAM
# as brennik.exe at the product version VERSION ("1.00"), with the icon file ICON in the
# installed-programs list; TARGET-DEPENDS are targets that make ICON elsewhere. The program
# goes in without symbols, whatever the build type.
set(BRENNIK_INSTALLER_DIR ${CMAKE_CURRENT_LIST_DIR})
# The same for every version, so that a newer package replaces an older one.
set(BRENNIK_MSI_UPGRADE_CODE 9A7F8633-AF0E-435D-A65B-2A1C767148B2)

find_program(BRENNIK_WIXL wixl)
find_program(BRENNIK_MSIBUILD msibuild)

function(brennik_add_msi target version program icon output)
    if(NOT version MATCHES "^[0-9]+\\.[0-9]+$")
        message(FATAL_ERROR "brennik_add_msi(${target}): the version \"${version}\" is not of the form 1.00")
    endif()
    if(NOT BRENNIK_WIXL OR NOT BRENNIK_MSIBUILD)
        add_custom_target(${target}
            COMMAND ${CMAKE_COMMAND} -E echo "wixl or msibuild is missing (Debian's wixl, msitools)"
            COMMAND ${CMAKE_COMMAND} -E false)
        return()
    endif()
    # One product code for each version, derived from it: a package built again of the same
    # version is the same product, never a second entry beside it.
    string(UUID product_code NAMESPACE ${BRENNIK_MSI_UPGRADE_CODE} NAME "Brennik ${version}"
           TYPE SHA1 UPPER)
    # wixl finds the files by names relative to the folder it runs in: the stage.
    set(stage ${CMAKE_CURRENT_BINARY_DIR}/${target})
    file(MAKE_DIRECTORY ${stage})
    set(source ${BRENNIK_INSTALLER_DIR}/brennik.wxs)
    # wixl writes the tables' texts in code page 1252 and drops any Japanese one, it gives
    # the package the language 1033, and it writes no dialogs: afterwards msibuild gives the
    # package Japanese (1041) and the database code page 932, makes the dialogs and puts the
    # Japanese texts in. One query a line, without semicolons (a CMake list's separator).
    set(dialogs ${BRENNIK_INSTALLER_DIR}/brennik_msi_dialogs.sql)
    set(texts ${BRENNIK_INSTALLER_DIR}/brennik_msi_texts.sql)
    set(queries)
    foreach(file IN ITEMS ${dialogs} ${texts})
        file(STRINGS ${file} file_queries ENCODING UTF-8 REGEX "^(CREATE|INSERT|UPDATE) ")
        list(APPEND queries ${file_queries})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endforeach()
    set(text_options)
    foreach(query IN LISTS queries)
        list(APPEND text_options -q ${query})
    endforeach()
    file(WRITE ${stage}/_ForceCodepage.idt "\r\n\r\n932\t_ForceCodepage\r\n")
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${output} brennik.installed
        COMMAND ${CMAKE_STRIP} --strip-all -o brennik.exe $<TARGET_FILE:${program}>
        COMMAND ${CMAKE_COMMAND} -E touch brennik.installed
        COMMAND ${CMAKE_COMMAND} -E copy ${icon} brennik.ico
        COMMAND ${BRENNIK_WIXL} --arch x64 -o ${output}
                -D Version=${version} -D ProductCode=${product_code}
                -D UpgradeCode=${BRENNIK_MSI_UPGRADE_CODE}
                -D ProgramFile=brennik.exe -D MarkFile=brennik.installed -D IconFile=brennik.ico
                ${source}
        COMMAND ${BRENNIK_MSIBUILD} ${output} -i _ForceCodepage.idt ${text_options}
        COMMAND ${BRENNIK_MSIBUILD} ${output}
                -s "Brennik ${version}" "The Brennik developers" "x64$<SEMICOLON>1041"
        WORKING_DIRECTORY ${stage}
        DEPENDS ${program} ${ARGN} ${icon} ${source} ${dialogs} ${texts}
        COMMENT "Making ${output}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${output})
endfunction()
