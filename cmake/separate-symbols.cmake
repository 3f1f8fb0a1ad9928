# Once TARGET.exe is linked, moves its symbols and line tables to TARGET.debug beside it, where addr2line reads them.
function(separate_symbols target)
  if(NOT MINGW)
    return()
  endif()

  set(symbols ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${target}.debug)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${symbols}
    COMMAND ${CMAKE_STRIP} $<TARGET_FILE:${target}>
    BYPRODUCTS ${symbols}
    VERBATIM)
endfunction()
