# Shared compile settings: every target of ours calls fallwise_target().
find_program(MOLD_LINKER mold)

add_library(fallwise_options INTERFACE)
target_compile_options(fallwise_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -fno-fast-math)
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

function(fallwise_target name)
  target_link_libraries(${name} PRIVATE fallwise_options)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
