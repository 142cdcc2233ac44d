# packaging/processors.txt, the one table of processors, as CMake reads it:
# PROCESSOR_<FIELD> for the processor being built for (CMAKE_SYSTEM_PROCESSOR),
# PROCESSOR_OTHER_DEBIAN_ARCH, the first other one's (a machine of another
# processor for the tests),
# PROCESSOR_TOOLCHAIN_FILE, the toolchain file of another processor's build
# as a whole path (CMake takes a relative one from the build folder or the
# source folder; the scripts and the programs' own build run elsewhere),
# and for what names them all, PROCESSOR_NAMES_BY_MACHINE, C++ initializers
# {e_machine, "name"}, and PROCESSOR_LOADERS, a line "loader<TAB>name" each
# (autorun.sh's). The table is parsed here alone.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/processors.txt PROCESSOR_TABLE REGEX "^[^# \t]")
set(PROCESSOR_NAME "")
set(PROCESSOR_NAMES_BY_MACHINE "")
set(PROCESSOR_LOADERS "")
foreach(line IN LISTS PROCESSOR_TABLE)
  if(line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]+([^ \t]+)[ \t]+([^ \t]+)[ \t]+([0-9]+\\.[0-9]+)[ \t]+([^ \t]+)[ \t]+([0-9]+)[ \t]+(.+)$")
    string(APPEND PROCESSOR_NAMES_BY_MACHINE "{${CMAKE_MATCH_7}, \"${CMAKE_MATCH_8}\"}, ")
    string(APPEND PROCESSOR_LOADERS "${CMAKE_MATCH_4}\t${CMAKE_MATCH_8}\n")
    if(NOT CMAKE_MATCH_1 STREQUAL CMAKE_SYSTEM_PROCESSOR)
      if(NOT DEFINED PROCESSOR_OTHER_DEBIAN_ARCH)
        set(PROCESSOR_OTHER_DEBIAN_ARCH ${CMAKE_MATCH_2})
      endif()
    else()
      set(PROCESSOR_DEBIAN_ARCH ${CMAKE_MATCH_2})
      set(PROCESSOR_TRIPLET ${CMAKE_MATCH_3})
      set(PROCESSOR_LOADER ${CMAKE_MATCH_4})
      set(PROCESSOR_XZ_FILTER ${CMAKE_MATCH_6})
      set(PROCESSOR_ELF_MACHINE ${CMAKE_MATCH_7})
      set(PROCESSOR_NAME "${CMAKE_MATCH_8}")
      string(REPLACE "." ";" kernel "${CMAKE_MATCH_5}")
      list(GET kernel 0 PROCESSOR_OLDEST_KERNEL_MAJOR)
      list(GET kernel 1 PROCESSOR_OLDEST_KERNEL_MINOR)
    endif()
  else()
    message(FATAL_ERROR "packaging/processors.txt: a line of another shape: ${line}")
  endif()
endforeach()
if(PROCESSOR_NAME STREQUAL "")
  message(FATAL_ERROR "packaging/processors.txt names no processor ${CMAKE_SYSTEM_PROCESSOR}")
endif()
string(STRIP "${PROCESSOR_LOADERS}" PROCESSOR_LOADERS)
get_filename_component(PROCESSOR_LOADER_NAME ${PROCESSOR_LOADER} NAME)
set(PROCESSOR_TOOLCHAIN_FILE "")
if(CMAKE_TOOLCHAIN_FILE)
  foreach(base IN ITEMS ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
    get_filename_component(toolchain ${CMAKE_TOOLCHAIN_FILE} ABSOLUTE BASE_DIR ${base})
    if(EXISTS ${toolchain})
      set(PROCESSOR_TOOLCHAIN_FILE ${toolchain})
      break()
    endif()
  endforeach()
endif()
