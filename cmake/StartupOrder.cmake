# Setup.exe's file laid out for a stick (bench/README.md: bench_medium_windows):
# - page-sized file alignment, so that a section's pages are pages of the
#   file, which Wine maps and pages in as they are touched, where it reads an
#   image of smaller alignment whole (Windows pages either in on demand);
# - the functions it runs before its first page first in its code, in the
#   order a list names their sections (wizard/windows/startup-functions.txt), by GNU
#   ld's own default script with those functions' sections placed ahead of
#   the rest, which it sorts by name.
function(setup_startup_order target list)
  file(STRINGS ${list} functions REGEX "^[^#]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  execute_process(COMMAND ${CMAKE_LINKER} --verbose OUTPUT_VARIABLE verbose COMMAND_ERROR_IS_FATAL ANY)
  # The script is the text between the two lines of "=".
  string(REGEX REPLACE "^.*\n=+\n(.*)\n=+\n.*$" "\\1" default "${verbose}")
  set(placed "")
  foreach(function IN LISTS functions)
    string(APPEND placed "    *(${function})\n")
  endforeach()
  string(FIND "${default}" "    *(SORT(.text$*))" at)
  if(at LESS 0)
    message(FATAL_ERROR "${CMAKE_LINKER}'s default script has no *(SORT(.text$*)) to place the startup functions before")
  endif()
  string(SUBSTRING "${default}" 0 ${at} head)
  string(SUBSTRING "${default}" ${at} -1 tail)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}-startup-order.ld)
  file(WRITE ${script}.new "${head}${placed}${tail}\n")
  file(COPY_FILE ${script}.new ${script} ONLY_IF_DIFFERENT)
  target_link_options(${target} PRIVATE -Wl,-T,${script} -Wl,--file-alignment=0x1000)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
