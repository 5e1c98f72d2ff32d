# `portable_libraries` stands for fmt, nlohmann-json and utfcpp, which every floor may use.
add_library(portable_libraries INTERFACE)

# The Unicode Character Database of Debian's unicode-data, from which the build writes base's tables.
set(unicode_database /usr/share/unicode)

if(EMSCRIPTEN)
    # Emscripten must not see the rest of /usr/include, so these headers get a folder of their own.
    set(headers ${CMAKE_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${headers})
    foreach(name nlohmann fmt utf8 utf8.h CLI)
        find_file(${name}_path ${name} PATHS /usr/include REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        file(CREATE_LINK ${${name}_path} ${headers}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(portable_libraries SYSTEM INTERFACE ${headers})
    target_compile_definitions(portable_libraries INTERFACE FMT_HEADER_ONLY)
    add_library(CLI11::CLI11 ALIAS portable_libraries)
    return()
endif()

find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
target_link_libraries(portable_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json)

find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(SDL_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
if(CMAKE_SYSTEM_NAME STREQUAL Linux)
    pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)  # only to hush it while SDL looks for a sound device
endif()
# Text in any script: fonts of the system for what the game's fonts lack, shaping, and the order of a line.
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET fontconfig harfbuzz fribidi)
