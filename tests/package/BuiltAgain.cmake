# The archive built a second time from the same tree, in another folder, on
# the cached Qt, and held to the first byte for byte: another folder, time
# zone, locale, umask and number of jobs. Only what the archive needs is
# built again (no tests), and no Qt: the cache has it.
#
#   cmake -DSOURCE=<tree> -DFIRST=<build> -DAGAIN=<folder> -DARCHIVE=<file name>
#         -DTARGETS=<target,...> [-DTOOLCHAIN=<file>] -P BuiltAgain.cmake
#
# Where they differ, diffoscope (scripts/deps.sh reproduce) names the file
# and the bytes.
foreach(argument IN ITEMS SOURCE FIRST AGAIN ARCHIVE TARGETS)
  if(NOT ${argument})
    message(FATAL_ERROR "BuiltAgain.cmake: -D${argument}= is missing")
  endif()
endforeach()
if(NOT EXISTS "${FIRST}/${ARCHIVE}")
  message(FATAL_ERROR "${FIRST}/${ARCHIVE} is not there: the first build packs it first")
endif()
string(REPLACE "," ";" targets "${TARGETS}")
set(toolchain)
if(TOOLCHAIN)
  set(toolchain --toolchain ${TOOLCHAIN})
endif()
# The varied settings; the umask through a shell, which CMake cannot set.
set(varied ${CMAKE_COMMAND} -E env TZ=NPT-5:45 LC_ALL=C sh -c "umask 027 && exec \"$@\"" sh)
file(REMOVE_RECURSE "${AGAIN}")
file(MAKE_DIRECTORY "${AGAIN}")
foreach(step IN ITEMS configure build pack)
  if(step STREQUAL "configure")
    set(command ${CMAKE_COMMAND} -S ${SOURCE} -B ${AGAIN} -G Ninja ${toolchain} -DBUILD_TESTING=OFF)
  elseif(step STREQUAL "build")
    set(command ${CMAKE_COMMAND} --build ${AGAIN} -j 2 --target ${targets})
  else()
    set(command ${CMAKE_CPACK_COMMAND} --config CPackConfig.cmake)
  endif()
  execute_process(COMMAND ${varied} ${command} WORKING_DIRECTORY ${AGAIN} OUTPUT_VARIABLE out ERROR_VARIABLE out
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The second build did not ${step}:\n${out}")
  endif()
endforeach()

set(differ)
foreach(name IN ITEMS ${ARCHIVE} ${ARCHIVE}.sha256)
  file(SHA256 "${FIRST}/${name}" first)
  file(SHA256 "${AGAIN}/${name}" again)
  if(first STREQUAL again)
    message(STATUS "${name}: the same bytes from both builds (${first})")
  else()
    list(APPEND differ ${name})
  endif()
endforeach()
if(differ)
  find_program(DIFFOSCOPE diffoscope)
  if(DIFFOSCOPE)
    execute_process(COMMAND ${DIFFOSCOPE} --text - --max-text-report-size 200000 "${FIRST}/${ARCHIVE}"
                            "${AGAIN}/${ARCHIVE}")
  endif()
  message(FATAL_ERROR "${differ}: another folder gave other bytes (${FIRST}, ${AGAIN}; diffoscope above, "
                      "where installed)")
endif()
file(REMOVE_RECURSE "${AGAIN}")
