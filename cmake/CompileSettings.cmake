# Shared compile settings: every target of ours calls fallwise_target().
find_program(MOLD_LINKER mold)

add_library(fallwise_options INTERFACE)
target_compile_options(fallwise_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -fno-fast-math)
# g++ 12 takes moves of a std::string inside the standard library for out-of-bounds copies once its headers come
# from a precompiled header (fixed in 13); the sanitized build checks bounds for real.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(fallwise_options INTERFACE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(MOLD_LINKER)
  target_link_options(fallwise_options INTERFACE -fuse-ld=mold)
endif()
if(FALLWISE_SANITIZE)
  # The sanitizers' checks confuse the compiler's flow analysis into false "may be used uninitialized" reports
  # inside the standard library; the release build keeps that warning.
  target_compile_options(fallwise_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined -Wno-maybe-uninitialized)
  target_link_options(fallwise_options INTERFACE -fsanitize=address,undefined)
endif()

# What most files include: parts of the standard library, fmt and the engine's core.
set(fallwise_common_headers <algorithm> <cmath> <functional> <memory> <string> <vector> <fmt/format.h>
    ${PROJECT_SOURCE_DIR}/src/engine/core/game_object.h ${PROJECT_SOURCE_DIR}/src/engine/core/world.h
    ${PROJECT_SOURCE_DIR}/src/engine/core/transform.h ${PROJECT_SOURCE_DIR}/src/engine/core/log.h
    ${PROJECT_SOURCE_DIR}/src/engine/core/time.h)

# Our settings for a target. A target of more than a few files compiles the common headers once, ahead of its files.
function(fallwise_target name)
  target_link_libraries(${name} PRIVATE fallwise_options)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  get_target_property(sources ${name} SOURCES)
  list(LENGTH sources count)
  if(count GREATER 3)
    target_precompile_headers(${name} PRIVATE ${fallwise_common_headers})
  endif()
endfunction()
