# Nearly every file includes these, and parsing them once halves the time of a build.
file(CONFIGURE OUTPUT common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE portable_libraries)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <functional> <memory> <optional> <random> <string> <unordered_map>
    <vector> <fmt/format.h>)

function(use_common_headers target)
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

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
        use_common_headers(${name})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${scope} ${floor_ON})
endfunction()
