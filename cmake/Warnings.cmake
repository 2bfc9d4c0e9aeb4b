# Warnings are errors in the project's own code; third-party headers come in as SYSTEM.
function(scrapline_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
  # GCC 12 at -O3 (the Release build) reports overlaps and uninitialised reads inside the
  # standard library's own string and optional code that cannot happen (GCC bugs 105329 and
  # 107138); they stay warnings there, so a Release build is possible at all.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-error=restrict
      -Wno-error=maybe-uninitialized>)
  endif()
endfunction()
