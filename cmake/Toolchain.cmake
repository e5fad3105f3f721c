# Compiler, linker and compiler cache.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ before 13 miscompiles coroutines. Use a preset: they build with clang 19.")
endif()

option(ZUB_CHECKED "Build with AddressSanitizer, UBSan and warnings as errors" OFF)
option(ZUB_FUZZ "Let libFuzzer see which branches an input takes" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The rules' formulas round step by step, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -fPIC)
# With clang, libstdc++ 12 warns of a deprecated call inside its own stable_sort.
add_compile_options(-U__DEPRECATED)
add_link_options(-fuse-ld=mold)

if(ZUB_CHECKED)
    add_compile_options(-Werror -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ZUB_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Paths are hashed relative to the checkout, so a clone in another folder hits the same cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    # By default the precompiled header's source is named too, by a path that ccache does not make relative.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    endif()
endif()

# Precompiles library headers for a target. A precompiled header records the folder it was made in, so each build
# folder makes its own, and ccache knows it by a ".sum" file that is the same everywhere.
function(zub_precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set(header ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx)
    string(MD5 home ${CMAKE_BINARY_DIR})
    set_property(SOURCE ${header}.cxx APPEND PROPERTY COMPILE_DEFINITIONS ZUB_PRECOMPILED_IN_${home})
    file(CONFIGURE OUTPUT ${header}.pch.sum CONTENT "${ARGN}")
endfunction()

set(ZUB_STD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)
set(ZUB_QT_HEADERS ${ZUB_STD_HEADERS} <QAbstractListModel> <QColor> <QImage> <QObject> <QPointer> <QQuickItem>
    <QVariant>)
