# setup_qt_build(<var> SCRIPT <build.sh> FOLDERS <folder>... SOURCES <source>... [ARGUMENTS <argument>...]
#                [INPUTS <file>...] WHAT <name> WITHOUT <what then>)
# A part of Qt built from Debian's source by SCRIPT (qtbase/build.sh,
# qtwayland/build.sh, qtbase/windows.sh), for the build's processor (or for
# what ARGUMENTS name; INPUTS: more files it reads): <var> is its prefix in the
# cache, empty where a source has not been fetched and checked
# (scripts/qt_source.sh: this build never downloads), which it says as
# "WHAT: ...; WITHOUT". <var>_ARGUMENTS are the script's arguments,
# <var>_INPUTS what the build depends on (the scripts, each folder's
# features and patches: a changed one is another prefix), <var>_DSC the last
# source's .dsc.
function(setup_qt_build var)
  cmake_parse_arguments(ARG "" "SCRIPT;WHAT;WITHOUT" "FOLDERS;SOURCES;ARGUMENTS;INPUTS" ${ARGN})
  set(source_script ${PROJECT_SOURCE_DIR}/scripts/qt_source.sh)
  set(inputs ${ARG_SCRIPT} ${source_script} ${PROJECT_SOURCE_DIR}/scripts/qt_build.sh ${ARG_INPUTS})
  foreach(folder IN LISTS ARG_FOLDERS)
    file(STRINGS ${folder}/patches/series patches REGEX "^[^#]")
    list(TRANSFORM patches PREPEND ${folder}/patches/)
    list(APPEND inputs ${folder}/features.txt ${folder}/patches/series ${patches})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
  set(${var} "" PARENT_SCOPE)
  foreach(source IN LISTS ARG_SOURCES)
    execute_process(COMMAND ${source_script} --where ${source} OUTPUT_VARIABLE dsc OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT EXISTS "${dsc}.checked")
      message(STATUS "${ARG_WHAT}: the source of ${source} is not here (scripts/qt_source.sh fetches it); "
                     "${ARG_WITHOUT}")
      return()
    endif()
  endforeach()
  if(ARG_ARGUMENTS)
    set(arguments ${ARG_ARGUMENTS})
  else()
    set(arguments ${PROCESSOR_DEBIAN_ARCH} ${PROCESSOR_TRIPLET})
    if(PROCESSOR_TOOLCHAIN_FILE)
      list(APPEND arguments ${PROCESSOR_TOOLCHAIN_FILE})
    endif()
  endif()
  execute_process(COMMAND ${ARG_SCRIPT} --where ${arguments} OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${var} ${prefix} PARENT_SCOPE)
  set(${var}_ARGUMENTS ${arguments} PARENT_SCOPE)
  set(${var}_INPUTS ${inputs} PARENT_SCOPE)
  set(${var}_DSC ${dsc} PARENT_SCOPE)
endfunction()

# setup_qt_in_use(<prefix>): a build on a Qt built here, configured again
# where that Qt is another now. find_package keeps the folders it found in
# the cache (Qt6_DIR, each module's), so a Qt built anew for changed inputs,
# under another prefix, would be passed over and the programs linked on the
# last one: what the cache holds of the Qt it found last (Qt6_DIR's prefix)
# goes first.
function(setup_qt_in_use prefix)
  if(NOT DEFINED CACHE{Qt6_DIR} OR NOT "$CACHE{Qt6_DIR}" MATCHES "^(.*)/lib/cmake/Qt6$"
     OR CMAKE_MATCH_1 STREQUAL prefix)
    return()
  endif()
  set(last "${CMAKE_MATCH_1}")
  get_cmake_property(variables CACHE_VARIABLES)
  foreach(variable IN LISTS variables)
    get_property(value CACHE ${variable} PROPERTY VALUE)
    string(FIND "${value}" "${last}/" at)
    if(at GREATER_EQUAL 0)
      unset(${variable} CACHE)
    endif()
  endforeach()
endfunction()
