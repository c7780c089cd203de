# Layers are object libraries, so that components which only templates name are never dropped by the linker.

set(SPADES_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
    <string> <unordered_map> <utility> <vector> <fmt/format.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)

file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common OBJECT ${PROJECT_BINARY_DIR}/common.cpp)
target_link_libraries(common PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(common PRIVATE ${SPADES_COMMON_HEADERS})

# spades_layer(NAME FOLDERS folders of src/ [USES the layer below] [OWN_PRECOMPILED_HEADER])
# A layer's include path holds links to its own folders and to those of the layers below, and nothing else: including
# upwards does not compile. A file called main.cpp belongs to a program, not to the layer.
function(spades_layer name)
    cmake_parse_arguments(ARG "OWN_PRECOMPILED_HEADER" "USES" "FOLDERS" ${ARGN})
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    set(sources ${PROJECT_BINARY_DIR}/common.cpp)
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(APPEND sources ${found})
        cmake_path(GET folder PARENT_PATH above)
        file(MAKE_DIRECTORY ${view}/${above})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    set_property(TARGET ${name} PROPERTY SPADES_BELOW ${ARG_USES})
    if(ARG_OWN_PRECOMPILED_HEADER)
        target_precompile_headers(${name} PRIVATE ${SPADES_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM common)
    endif()
endfunction()

# spades_program(NAME SOURCES files USES the topmost layer it needs)
function(spades_program name)
    cmake_parse_arguments(ARG "" "USES" "SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(SPADES_SANITIZERS MATCHES address)
        target_sources(${name} PRIVATE cmake/KeepLibrariesLoaded.cpp)
    endif()
    set_property(TARGET ${name} PROPERTY RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    # Object files come only from the layers that are linked directly.
    set(layer ${ARG_USES})
    while(layer)
        target_link_libraries(${name} PRIVATE ${layer})
        get_target_property(layer ${layer} SPADES_BELOW)
    endwhile()
endfunction()
