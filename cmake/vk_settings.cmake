# Compiler settings shared by every target of ours.
#
# Every narrow string literal is Shift-JIS (CP932) at run time: sources are UTF-8 and the
# execution character set is CP932, so report columns and file texts count bytes as the
# system's files do.
function(vk_target_settings target)
  target_compile_options(${target} PRIVATE
    -finput-charset=UTF-8 -fexec-charset=CP932
    -Wall -Wextra)
  if(VK_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
