# DLLs that Windows loads at the program's first call into them instead of before its
# entry (delay loading): OLE and its automation, which the panel needs only once its window
# shows (file drops, the launcher's automation calls, the screen readers' annotations), and
# the common controls, for what comes only after the first show (tooltips).
# Each import library is made with dlltool from the names that the toolchain's own import
# library of that DLL exports, so that any function of the DLL can be called.
#   brennik::delayed_comctl32, brennik::delayed_ole32, brennik::delayed_oleaut32 (the
#   plain libraries with other toolchains)
function(brennik_delayed_dll name)
    set(target brennik_delayed_${name})
    if(NOT MINGW)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${name})
        add_library(brennik::delayed_${name} ALIAS ${target})
        return()
    endif()
    find_library(BRENNIK_IMPORT_LIBRARY_${name} NAMES lib${name}.a ${name} REQUIRED)
    set(folder ${CMAKE_BINARY_DIR}/delay-load)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${CMAKE_NM} ${BRENNIK_IMPORT_LIBRARY_${name}}
        OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "__imp_[A-Za-z0-9_]+" imports "${symbols}")
    list(TRANSFORM imports REPLACE "^__imp_" "")
    list(REMOVE_DUPLICATES imports)
    list(JOIN imports "\n" exports)
    file(WRITE ${folder}/${name}.def "LIBRARY ${name}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${CMAKE_DLLTOOL} -d ${folder}/${name}.def
        -y ${folder}/lib${name}_delayed.a COMMAND_ERROR_IS_FATAL ANY)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${folder}/lib${name}_delayed.a)
    add_library(brennik::delayed_${name} ALIAS ${target})
endfunction()

brennik_delayed_dll(comctl32)
brennik_delayed_dll(ole32)
brennik_delayed_dll(oleaut32)
