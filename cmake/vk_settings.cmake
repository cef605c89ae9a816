# Compiler settings shared by every target of ours.
#
# Every narrow string literal is Shift-JIS (CP932) at run time: sources are UTF-8 and the
# execution character set is CP932, so report columns and file texts count bytes as the
# system's files do.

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
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(VK_LINKER_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()
