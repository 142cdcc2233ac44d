# Part of Setup.exe's zip: the program stripped, and each part's licence
# beside it (packaging/Licences.cmake, on packaging/windows/licences.txt).
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
execute_process(COMMAND "${SETUP_STRIP}" --strip-all "${folder}/Setup.exe" COMMAND_ERROR_IS_FATAL ANY)
set(target_folders "")
function(find_target_file name variable)
  execute_process(COMMAND "${SETUP_CXX_COMPILER}" -print-file-name=${name} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "Setup.exe's folder needs ${name}, which the compiler does not hold")
  endif()
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()
include("${SETUP_SOURCE_DIR}/packaging/Licences.cmake")
