# Warnings for our own targets only (third-party headers come in as system headers).
function(vanto_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VANTO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
