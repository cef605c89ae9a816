# Compiler settings shared by every target of ours.
#
# Every narrow string literal is Shift-JIS (CP932) at run time: sources are UTF-8 and the
# execution character set is CP932, so report columns and file texts count bytes as the
# system's files do.
#
# The sanitized debug build, which the tests run on, is compiled with -Og: the sanitizers then
# check the values a function keeps in registers instead of every spill to its stack frame,
# and the code they check is smaller, for no more compile time. Without the value ranges of
# the full optimisation, -Og takes every number printed into a short field as possibly
# truncated, so that warning is left to the release build. Its debug information is line
# tables only by default (-g1): the sanitizers' reports and a debugger's backtraces keep their
# functions, files and lines, at a fraction of the size to write and link. Configure with
# -DVK_SANITIZE_DEBUG_INFO=-g to inspect variables in a debugger.
set(VK_SANITIZE_DEBUG_INFO -g1 CACHE STRING
  "Debug information of the sanitized debug build (-g1 line tables, -g with variables)")

# Where lld is installed, it links: it writes the large sanitized test executables in a third
# of the time the default linker takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VK_LINKER_LLD)

function(vk_target_settings target)
  target_compile_options(${target} PRIVATE
    -finput-charset=UTF-8 -fexec-charset=CP932
    -Wall -Wextra)
  if(VK_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
      "$<$<CONFIG:Debug>:-Og;-Wno-format-truncation;${VK_SANITIZE_DEBUG_INFO}>")
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(VK_LINKER_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

# The tests' own code (the test executables and their support libraries). Under the sanitizers
# its memory accesses are checked by calls into the address sanitizer's run-time instead of
# inline checks: the same detection, about a tenth less for the compiler to optimise and write
# in a batch of tests, and little run time, as the tests spend theirs in the library. The
# library keeps the inline checks: its code runs hot in every test.
function(vk_test_target_settings target)
  vk_target_settings(${target})
  if(VK_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE --param=asan-instrumentation-with-call-threshold=0)
  endif()
endfunction()
