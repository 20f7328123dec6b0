# Compiler settings shared by every target, and the functions that declare targets.

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Prices come from single-precision formulas that must round the same way everywhere.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror)
# Designated initialisers leave fields at their defaults on purpose; GCC 12's -Wrestrict misfires on std::string.
add_compile_options(-Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
add_compile_definitions(SPDLOG_COMPILED_LIB SPDLOG_SHARED_LIB SPDLOG_FMT_EXTERNAL FMT_SHARED)

if(TORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(torvane_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(torvane_precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

function(torvane_target name)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM torvane_precompiled)
endfunction()

# torvane_folder(<name> [<folder below>]): the library made of src/<name>.
function(torvane_folder name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(torvane_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    torvane_target(torvane_${name})
    if(ARGN)
        target_link_libraries(torvane_${name} PUBLIC torvane_${ARGN})
    endif()
endfunction()
