# Part of the bundle steps (Bundle.cmake, windows/Bundle.cmake): a file as
# the target's library folders (target_folders) hold it, else as the
# compiler (SETUP_CXX_COMPILER) finds it.
function(find_target_file name variable)
  foreach(candidate IN LISTS target_folders)
    if(EXISTS "${candidate}/${name}")
      set(${variable} "${candidate}/${name}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  execute_process(COMMAND "${SETUP_CXX_COMPILER}" -print-file-name=${name} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "the folder needs ${name}, which neither ${target_folders} nor the compiler holds")
  endif()
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()
