# Included by Bundle.cmake once lib/ is complete and stripped: puts the
# libraries of lib/ into one compressed file, lib/libraries.pack, and takes
# them out of lib/. From a stick or a share, what counts is the bytes read
# before the first page and the requests they take: the libraries are read
# in one sequential pass, compressed, where the loader would fault their
# pages in from scattered places, and the launcher unpacks them into memory
# files (launcher/Pack.h).
#
# The pack is one xz stream (the processor's branch filter, SETUP_PACK_FILTER)
# of an index, then each library's bytes in the index's order. The index is
# a line "SETUP-PACK 1", a line "GROUP SIZE NAME" a library, then an empty
# line. GROUP "start": what the programs and the plugins every start loads
# need; the loader preloads them, in the order it would load them. GROUP
# "xcb" or "wayland": what only that platform's plugins need; the program
# loads them when it has chosen the platform, each after what it needs.
#
# In: folder, programs (Bundle.cmake's), SETUP_READELF, SETUP_XZ,
# SETUP_PACK_FILTER.

cmake_policy(VERSION 3.25)  # install scripts start with none set: IN_LIST, POP_FRONT
set(lib "${folder}/lib")
file(GLOB packed RELATIVE "${lib}" "${lib}/*.so.*")

# What each file asks for, of the libraries in lib/.
function(needs_of file out)
  execute_process(COMMAND "${SETUP_READELF}" -d "${file}" OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" entries "${dynamic}")
  set(found)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]+)\\]$" "\\1" name "${entry}")
    if(name IN_LIST packed)
      list(APPEND found "${name}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Breadth first from the files given, as the loader takes a program's needs.
function(breadth_first out)
  set(order)
  set(queue)
  foreach(file IN LISTS ARGN)
    needs_of("${file}" first)
    list(APPEND queue ${first})
  endforeach()
  while(queue)
    list(POP_FRONT queue name)
    if(NOT name IN_LIST order)
      list(APPEND order "${name}")
      needs_of("${lib}/${name}" next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(${out} "${order}" PARENT_SCOPE)
endfunction()

set(plugins_every_start "${folder}/plugins/platforms/libqoffscreen.so"
    "${folder}/plugins/platforminputcontexts/libcomposeplatforminputcontextplugin.so")
set(plugins_xcb "${folder}/plugins/platforms/libqxcb.so")
file(GLOB plugins_wayland "${folder}/plugins/platforms/libqwayland-*.so" "${folder}/plugins/wayland-*/*.so")
breadth_first(start ${programs} ${plugins_every_start})
set(groups start)
set(members_start ${start})
foreach(platform xcb wayland)
  breadth_first(reached ${plugins_${platform}})
  list(REMOVE_ITEM reached ${start})
  # Each after what it needs: dlopen finds a need among the loaded
  # libraries by its name, and nowhere else, since the files are gone.
  set(ordered)
  while(reached)
    set(progress FALSE)
    foreach(name IN LISTS reached)
      needs_of("${lib}/${name}" its)
      list(REMOVE_ITEM its ${start} ${ordered})
      if(NOT its)
        list(APPEND ordered "${name}")
        list(REMOVE_ITEM reached "${name}")
        set(progress TRUE)
      endif()
    endforeach()
    if(NOT progress)
      message(FATAL_ERROR "the ${platform} libraries need each other in a circle: ${reached}")
    endif()
  endwhile()
  set(members_${platform} ${ordered})
  list(APPEND groups ${platform})
endforeach()
foreach(platform xcb wayland)
  foreach(other xcb wayland)
    if(NOT platform STREQUAL other)
      foreach(name IN LISTS members_${platform})
        if(name IN_LIST members_${other})
          message(FATAL_ERROR "${name} is needed by both platforms: it belongs with what every start needs")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

set(index "SETUP-PACK 1\n")
set(files)
set(listed)
foreach(group IN LISTS groups)
  foreach(name IN LISTS members_${group})
    file(SIZE "${lib}/${name}" size)
    string(APPEND index "${group} ${size} ${name}\n")
    list(APPEND files "${lib}/${name}")
    list(APPEND listed "${name}")
  endforeach()
endforeach()
foreach(name IN LISTS packed)
  if(NOT name IN_LIST listed)
    message(FATAL_ERROR "lib/${name} is needed by neither the programs nor the plugins")
  endif()
endforeach()
string(APPEND index "\n")
set(index_file "${lib}/libraries.index")
file(WRITE "${index_file}" "${index}")

set(filter ${SETUP_PACK_FILTER})
if(filter STREQUAL "-")
  set(filter "")
endif()
# One block, one thread: the launcher unpacks it as one sequential stream;
# a 32 MiB dictionary holds all of it, and so the launcher asks no more.
execute_process(COMMAND cat "${index_file}" ${files}
                COMMAND "${SETUP_XZ}" ${filter} --lzma2=preset=9e,dict=32MiB -T1 -c
                OUTPUT_FILE "${lib}/libraries.pack" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${index_file}" ${files})
