# Runs as the shipped folder is installed: the programs in libexec/ carry
# their Qt inside; this brings in the few libraries they need that the
# machine may lack (lib/), the C library for older machines (lib/runtime/),
# leaves out what must come from the machine, makes those libraries find
# each other through $ORIGIN, strips everything, compresses the programs, and
# puts each part's licence beside it, with LICENCES.txt, the one list of the
# parts and their sources.

set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(programs "${folder}/libexec/Setup" "${folder}/libexec/setupcheck")
set(launchers "${folder}/Setup" "${folder}/setupcheck")
set(target_folders /lib/${SETUP_TRIPLET} /usr/lib/${SETUP_TRIPLET})

# What the folder takes from the machine: packaging/from-the-machine.txt,
# one name pattern and its reason a line.
file(STRINGS "${SETUP_PACKAGING_DIR}/from-the-machine.txt" lines REGEX "^[^# \t]")
set(from_the_machine)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ \t].*" "" pattern "${line}")
  list(APPEND from_the_machine "${pattern}")
endforeach()

include("${SETUP_PACKAGING_DIR}/TargetFile.cmake")

# What the wizard loads only as it starts on Wayland, and so does not name
# among its needs (packaging/shipped-libraries.txt: "On Wayland:"), from the
# target's library folders, with what they need in turn.
file(STRINGS "${SETUP_PACKAGING_DIR}/shipped-libraries.txt" lines REGEX "^[^# \t]+[ \t]+On Wayland:")
set(loaded_later)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ \t].*" "" name "${line}")
  find_target_file("${name}" found)
  list(APPEND loaded_later "${found}")
endforeach()

file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${programs}
  LIBRARIES ${loaded_later}
  RESOLVED_DEPENDENCIES_VAR libraries
  UNRESOLVED_DEPENDENCIES_VAR missing
  PRE_EXCLUDE_REGEXES ${from_the_machine})
if(missing)
  message(FATAL_ERROR "Setup needs libraries that cannot be found: ${missing}")
endif()
list(APPEND libraries ${loaded_later})
list(REMOVE_DUPLICATES libraries)
set(shipped)
foreach(library IN LISTS libraries)
  # Under the name the program asks for, as one file: no symbolic links,
  # which some media and archivers do not keep.
  get_filename_component(name "${library}" NAME)
  file(REAL_PATH "${library}" real)
  configure_file("${real}" "${folder}/lib/${name}" COPYONLY)
  list(APPEND shipped "${folder}/lib/${name}")
endforeach()
foreach(library IN LISTS shipped)
  execute_process(COMMAND "${SETUP_PATCHELF}" --set-rpath "$ORIGIN" "${library}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# The programs find them through the library path the launcher gives.

# The C library for older machines: packaging/runtime-libraries.txt, from
# the target's glibc as Debian keeps it, the one the programs were built on.
file(STRINGS "${SETUP_PACKAGING_DIR}/runtime-libraries.txt" lines REGEX "^[^# \t]")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([^ \t]+)[ \t]+([^ \t]+)" _ "${line}")
  set(subfolder "${CMAKE_MATCH_1}")
  string(REPLACE "{loader}" "${SETUP_LOADER_NAME}" name "${CMAKE_MATCH_2}")
  find_target_file("${name}" found)
  file(REAL_PATH "${found}" real)
  configure_file("${real}" "${folder}/lib/${subfolder}/${name}" COPYONLY)
endforeach()
# glibc's code-page modules: those its iconv loads for each code page the
# data files may be in, as the code names them (the build machine's iconv
# tells their names), from the target's glibc.
file(STRINGS "${SETUP_SOURCE_DIR}/setupfiles/TextEncoding.cpp" named REGEX "\"CP[0-9]+\"")
string(REGEX MATCHALL "CP[0-9]+" code_pages "${named}")
list(REMOVE_DUPLICATES code_pages)
set(modules_loaded)
foreach(code_page IN LISTS code_pages)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files iconv -f ${code_page} -t UTF-8
                  INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE trace RESULT_VARIABLE failed)
  string(REGEX MATCHALL "file=[^ \t\n]*/gconv/[^ \t\n]+\\.so" loaded "${trace}")
  if(failed OR NOT loaded)
    message(FATAL_ERROR "glibc's iconv cannot convert from ${code_page} here")
  endif()
  list(TRANSFORM loaded REPLACE "^file=.*/" "")
  list(APPEND modules_loaded ${loaded})
endforeach()
list(REMOVE_DUPLICATES modules_loaded)
set(gconv_dir /usr/lib/${SETUP_TRIPLET}/gconv)
list(TRANSFORM modules_loaded PREPEND "${gconv_dir}/")
file(INSTALL ${modules_loaded} "${gconv_dir}/gconv-modules" DESTINATION "${folder}/lib/runtime/gconv")
if(EXISTS "${gconv_dir}/gconv-modules.d")
  file(INSTALL "${gconv_dir}/gconv-modules.d" DESTINATION "${folder}/lib/runtime/gconv")
endif()
if(SETUP_STRIP)
  foreach(file IN LISTS shipped programs launchers)
    execute_process(COMMAND "${SETUP_STRIP}" --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
# The programs compressed (launcher/PackedProgram.h), with zstd at its
# highest ordinary level, which unpacks about as fast as any: setupcheck
# against the wizard, in one frame; the wizard, read before every first
# page, in four, which unpack side by side.
set(setupcheck "${folder}/libexec/setupcheck")
# One thread: the same frames whatever ZSTD_NBTHREADS says.
execute_process(COMMAND "${SETUP_ZSTD}" -q -19 -T1 "--patch-from=${folder}/libexec/${SETUP_PACKED_AGAINST_setupcheck}"
                        -f "${setupcheck}" -o "${setupcheck}.zst" COMMAND_ERROR_IS_FATAL ANY)
set(wizard "${folder}/libexec/Setup")
execute_process(COMMAND split --number=4 --numeric-suffixes "${wizard}" "${wizard}.part" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB parts "${wizard}.part*")
list(SORT parts)
file(REMOVE "${wizard}.zst")
foreach(part IN LISTS parts)
  execute_process(COMMAND sh -c "\"$0\" -q -19 -T1 -c \"$1\" >> \"$2\"" "${SETUP_ZSTD}" "${part}" "${wizard}.zst"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE ${parts} ${programs})

include("${SETUP_PACKAGING_DIR}/Licences.cmake")
