# The layering as a rule of the build: no target has src/ as its include root. Instead each
# layer's target gets two include views made in the build tree at configure time:
#
#   layers/<layer>/private/<layer>/  every header of the layer (a link to src/<layer>), for
#                                    the layer's own files and, through the interface target
#                                    brennik::<layer>_internals, for its tests;
#   layers/<layer>/public/<layer>/   links to the headers the layers above may include (the
#                                    PUBLIC_HEADERS), for every target that links the layer.
#
# So a file sees its own layer and the public headers of the layers its target links: an
# include upward, sideways or of another layer's internal header finds no file and stops
# the compiler. Where the file system has no symbolic links the headers are copied instead,
# and a copy is made again whenever its header changes.
#
#   brennik_layer(TARGET LAYER PUBLIC_HEADERS header...)
#
# The headers are named relative to src/<layer>; a header the layer's public headers include
# must be public too (the compiler says so at once).
function(brennik_layer target layer)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC_HEADERS")
    set(source ${PROJECT_SOURCE_DIR}/src/${layer})
    set(root ${PROJECT_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${root}/private ${root}/public)
    # A header taken off the list leaves the public view; the others are made again in place,
    # so that their copies keep their times.
    file(GLOB_RECURSE shown LIST_DIRECTORIES false RELATIVE ${root}/public/${layer}
         ${root}/public/${layer}/*)
    foreach(header IN LISTS shown)
        if(NOT header IN_LIST arg_PUBLIC_HEADERS)
            file(REMOVE ${root}/public/${layer}/${header})
        endif()
    endforeach()

    file(CREATE_LINK ${source} ${root}/private/${layer} RESULT linked SYMBOLIC)
    if(NOT linked EQUAL 0)
        file(GLOB_RECURSE headers RELATIVE ${source} CONFIGURE_DEPENDS ${source}/*.h)
        foreach(header IN LISTS headers)
            configure_file(${source}/${header} ${root}/private/${layer}/${header} COPYONLY)
        endforeach()
    endif()

    foreach(header IN LISTS arg_PUBLIC_HEADERS)
        if(NOT EXISTS ${source}/${header})
            message(FATAL_ERROR "${layer}: the public header ${header} is not in src/${layer}")
        endif()
        get_filename_component(folder ${root}/public/${layer}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${source}/${header} ${root}/public/${layer}/${header}
             RESULT linked SYMBOLIC)
        if(NOT linked EQUAL 0)
            configure_file(${source}/${header} ${root}/public/${layer}/${header} COPYONLY)
        endif()
    endforeach()

    target_include_directories(${target} PRIVATE ${root}/private INTERFACE ${root}/public)
    add_library(brennik_${layer}_internals INTERFACE)
    target_include_directories(brennik_${layer}_internals INTERFACE ${root}/private)
    target_link_libraries(brennik_${layer}_internals INTERFACE ${target})
    add_library(brennik::${layer}_internals ALIAS brennik_${layer}_internals)
endfunction()
