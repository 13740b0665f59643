# tobbler_layer(<name> [ABOVE <layer>])
# Declares the library made from the folder <name>. Its include directory holds a link to that one folder, so an
# include that points upwards does not compile.
function(tobbler_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ABOVE")
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${view}/${name} SYMBOLIC)
    add_library(${name} STATIC)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${arg_ABOVE})
endfunction()

# tobbler_subfolders()
# Enters every folder below the current one that has a CMakeLists.txt.
function(tobbler_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# tobbler_folder(<target>)
# Adds the current folder's sources to <target>, then enters its sub-folders.
function(tobbler_folder target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    target_sources(${target} PRIVATE ${sources})
    tobbler_subfolders()
endfunction()

# tobbler_use(<target> <pkg-config module>...)
# Links system libraries to <target> without showing their headers to the layers above it.
function(tobbler_use target)
    foreach(module IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${module} id)
        if(NOT TARGET PkgConfig::${id})
            pkg_check_modules(${id} REQUIRED IMPORTED_TARGET GLOBAL ${module})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${id})
    endforeach()
endfunction()
