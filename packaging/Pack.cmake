# Included by Bundle.cmake once lib/ is complete and stripped: puts the
# libraries of lib/ into one compressed file, lib/libraries.pack, and takes
# them out of lib/. From a stick or a share, what counts is the bytes read
# before the first page and the requests they take: the libraries are read
# in one sequential pass, compressed, where the loader would fault their
# pages in from scattered places, and the launcher unpacks them into memory
# files (launcher/Pack.h).
#
# The pack is xz streams, one after another: first an index, then the
# libraries' bytes in the index's order, in parts (each its own stream, with
# the processor's branch filter, SETUP_PACK_FILTER). The index is a line
# "SETUP-PACK 2", a line "part BYTES LIBRARIES" a part (its stream's size,
# and how many libraries it holds), a line "GROUP SIZE NAME" a library, then
# an empty line. GROUP "start": what the programs and the plugins every start loads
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
foreach(name IN LISTS members_xcb)
  if(name IN_LIST members_wayland)
    message(FATAL_ERROR "${name} is needed by both platforms: it belongs with what every start needs")
  endif()
endforeach()

set(lines)
set(files)
set(sizes)
set(total 0)
foreach(group IN LISTS groups)
  foreach(name IN LISTS members_${group})
    file(SIZE "${lib}/${name}" size)
    list(APPEND lines "${group} ${size} ${name}\n")
    list(APPEND files "${lib}/${name}")
    list(APPEND sizes ${size})
    math(EXPR total "${total} + ${size}")
  endforeach()
endforeach()
foreach(name IN LISTS packed)
  if(NOT "${lib}/${name}" IN_LIST files)
    message(FATAL_ERROR "lib/${name} is needed by neither the programs nor the plugins")
  endif()
endforeach()

set(filter ${SETUP_PACK_FILTER})
if(filter STREQUAL "-")
  set(filter "")
endif()
# The libraries in parts of about equal size, cut between libraries, each
# its own stream: the launcher unpacks them side by side, one process each.
# Each part is one block, and a 32 MiB dictionary holds all of it, so the
# launcher asks no more memory of a process.
set(parts 2)
list(LENGTH files count)
math(EXPR last "${count} - 1")
# Each cut after the library whose end lies nearest the part's share, before
# or past it (an ELF file compresses about as well as the next).
set(cuts)
set(done 0)
set(part 1)
foreach(i RANGE ${last})
  list(GET sizes ${i} size)
  set(before ${done})
  math(EXPR done "${done} + ${size}")
  math(EXPR boundary "${total} * ${part} / ${parts}")
  if(part LESS parts AND done GREATER_EQUAL boundary)
    math(EXPR under "${boundary} - ${before}")
    math(EXPR over "${done} - ${boundary}")
    math(EXPR previous "${i} - 1")
    list(LENGTH cuts made)
    set(previous_cut -1)
    if(made GREATER 0)
      list(GET cuts -1 previous_cut)
    endif()
    if(i EQUAL last OR (under LESS over AND i GREATER 0 AND NOT previous EQUAL previous_cut))
      list(APPEND cuts ${previous})
    else()
      list(APPEND cuts ${i})
    endif()
    math(EXPR part "${part} + 1")
  endif()
endforeach()
set(part 0)
set(part_files)
set(members_in_part 0)
foreach(i RANGE ${last})
  list(GET files ${i} file)
  list(APPEND part_files "${file}")
  math(EXPR members_in_part "${members_in_part} + 1")
  if(i EQUAL last OR i IN_LIST cuts)
    set(part_pack "${lib}/libraries.part${part}")
    execute_process(COMMAND cat ${part_files}
                    COMMAND "${SETUP_XZ}" ${filter} --lzma2=preset=9e,dict=32MiB -T1 -c
                    OUTPUT_FILE "${part_pack}" COMMAND_ERROR_IS_FATAL ANY)
    file(SIZE "${part_pack}" packed_size)
    list(APPEND part_lines "part ${packed_size} ${members_in_part}\n")
    list(APPEND part_packs "${part_pack}")
    set(part_files)
    set(members_in_part 0)
    math(EXPR part "${part} + 1")
  endif()
endforeach()

# The index, a stream of its own before the parts: what the parts hold, and
# where each starts.
string(JOIN "" index "SETUP-PACK 2\n" ${part_lines} ${lines} "\n")
set(index_file "${lib}/libraries.index")
file(WRITE "${index_file}" "${index}")
execute_process(COMMAND "${SETUP_XZ}" --lzma2=preset=9e -T1 -c "${index_file}"
                OUTPUT_FILE "${index_file}.xz" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND cat "${index_file}.xz" ${part_packs} OUTPUT_FILE "${lib}/libraries.pack"
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${index_file}" "${index_file}.xz" ${part_packs} ${files})
