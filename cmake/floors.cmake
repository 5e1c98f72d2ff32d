# add_floor(<folder> [ON <library>...])
#
# Makes a library of the sources in one folder of src/, standing on the libraries named. The library is
# called after the folder: club/screens becomes club_screens.
function(add_floor folder)
    cmake_parse_arguments(floor "" "" ON ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${scope} ${floor_ON})
endfunction()
