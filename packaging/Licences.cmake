# Part of the bundle step: each part's licence beside it, Debian's copyright
# file of the package it came from (packaging/licences.txt), and
# LICENCES.txt at the folder's top: every part, its version, its licence and
# where its source is, with how to rebuild the programs and relink them
# with a changed Qt, as the LGPL asks of a program that links Qt statically.

find_program(DPKG_QUERY dpkg-query REQUIRED)
find_program(GIT git)

# The package that holds a file, as dpkg names it ("libc6:amd64"); Debian
# lists some files under /lib, others under /usr/lib, which are one folder.
function(package_of_file path variable)
  file(REAL_PATH "${path}" real)
  set(candidates "${path}" "${real}")
  foreach(candidate IN ITEMS "${path}" "${real}")
    if(candidate MATCHES "^/usr(/.*)$")
      list(APPEND candidates "${CMAKE_MATCH_1}")
    else()
      list(APPEND candidates "/usr${candidate}")
    endif()
  endforeach()
  foreach(candidate IN LISTS candidates)
    execute_process(COMMAND ${DPKG_QUERY} -S "${candidate}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT failed AND owner MATCHES "^([^ ,]+): ")
      set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no package of this machine's holds ${path}")
endfunction()

function(package_fields package variable)
  execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${Package}\t\${Version}\t\${source:Package}\t\${source:Version}"
                          "${package}" OUTPUT_VARIABLE fields RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR fields STREQUAL "")
    set(${variable} "" PARENT_SCOPE)
  else()
    string(REPLACE "\t" ";" fields "${fields}")
    set(${variable} "${fields}" PARENT_SCOPE)
  endif()
endfunction()

if(GIT)
  execute_process(COMMAND ${GIT} -C "${SETUP_SOURCE_DIR}" describe --always --dirty --abbrev=40
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT commit)
  set(commit "(not a git checkout)")
endif()
# The folder's own words before the parts: what the programs are built
# from, and how to rebuild them with a changed Qt.
file(READ "${SETUP_PACKAGING_DIR}/licences-intro.txt" intro)
string(CONFIGURE "${intro}" list @ONLY)

file(STRINGS "${SETUP_PACKAGING_DIR}/licences.txt" lines REGEX "^[^# \t]")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]+(lib|package):([^ \t]+)[ \t]+([^ \t]+)[ \t]+(.+)$")
    message(FATAL_ERROR "packaging/licences.txt: a line of another shape: ${line}")
  endif()
  set(where "${CMAKE_MATCH_1}")
  set(licence "${CMAKE_MATCH_2}")
  set(kind "${CMAKE_MATCH_3}")
  set(name "${CMAKE_MATCH_4}")
  string(REPLACE "{loader}" "${SETUP_LOADER_NAME}" covers "${CMAKE_MATCH_5}")
  string(REPLACE "," ", " covers "${covers}")
  set(what "${CMAKE_MATCH_6}")
  if(kind STREQUAL "lib")
    find_target_file("${name}" path)
    package_of_file("${path}" package)
  else()
    set(package "${name}:${SETUP_DEBIAN_ARCH}")
    package_fields("${package}" fields)
    if(NOT fields)
      set(package "${name}")
    endif()
  endif()
  package_fields("${package}" fields)
  if(NOT fields)
    message(FATAL_ERROR "packaging/licences.txt: ${package} is not installed")
  endif()
  list(GET fields 0 binary)
  list(GET fields 1 version)
  list(GET fields 2 source)
  list(GET fields 3 source_version)
  if(source STREQUAL "")
    set(source "${binary}")
  endif()
  if(source_version STREQUAL "")
    set(source_version "${version}")
  endif()
  set(copyright "/usr/share/doc/${binary}/copyright")
  if(NOT EXISTS "${copyright}")
    message(FATAL_ERROR "packaging/licences.txt: ${binary} has no ${copyright}")
  endif()
  configure_file("${copyright}" "${folder}/${where}/${licence}" COPYONLY)
  string(APPEND list "
${what}
  in:      ${where}/: ${covers}
  licence: ${where}/${licence}
  from:    ${binary} ${version}
  source:  ${source} ${source_version}
")
endforeach()
file(WRITE "${folder}/LICENCES.txt" "${list}")
