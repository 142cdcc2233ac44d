# The time the packing steps stamp the archives, their entries, the bill of
# materials and Setup.exe's header with.
#
# setup_source_date_epoch(<var> <source dir>): SOURCE_DATE_EPOCH where the
# caller set it, else the commit's date, else (not a git checkout) the top
# CMakeLists.txt's modification time, which a source archive keeps.
function(setup_source_date_epoch var source_dir)
  if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(${var} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    return()
  endif()
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND ${GIT} -C "${source_dir}" log -1 --format=%ct OUTPUT_VARIABLE date
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  endif()
  if(NOT GIT OR failed OR NOT date MATCHES "^[0-9]+$")
    file(TIMESTAMP "${source_dir}/CMakeLists.txt" date "%s" UTC)
  endif()
  set(${var} "${date}" PARENT_SCOPE)
endfunction()
