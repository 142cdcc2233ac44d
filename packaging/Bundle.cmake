# Runs as the shipped folder is installed: brings in the plugins and the
# libraries Setup needs, leaves out what must come from the machine, makes
# everything find everything through $ORIGIN, and strips it.

set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# The platforms: X11 and Wayland for the wizard, offscreen for setupcheck's
# previews, and the compose input context, for dead keys and the compose
# key: the machine's Qt. On Wayland, Qt's Wayland client as built from its
# source with our patches (qtwayland/): the platform, the xdg-shell
# integration (every desktop compositor's windows), and our own title bar
# (decoration/) for compositors that draw none (GNOME's, weston); it draws
# in shared memory, so no GL buffer integration is shipped.
if(NOT SETUP_QTWAYLAND_PLUGINS OR NOT SETUP_DECORATION)
  message(FATAL_ERROR "the folder carries Qt's Wayland client built from its source, which is not here: "
                      "scripts/qt_source.sh fetches it, then configure the build again")
endif()
set(plugins "${SETUP_QT_PLUGIN_DIR}/platforms/libqxcb.so"
            "${SETUP_QT_PLUGIN_DIR}/platforms/libqoffscreen.so"
            "${SETUP_QT_PLUGIN_DIR}/platforminputcontexts/libcomposeplatforminputcontextplugin.so"
            "${SETUP_QTWAYLAND_PLUGINS}/platforms/libqwayland-generic.so"
            "${SETUP_QTWAYLAND_PLUGINS}/wayland-shell-integration/libxdg-shell.so"
            "${SETUP_DECORATION}")
set(programs "${folder}/libexec/Setup" "${folder}/libexec/setupcheck")
set(launchers "${folder}/Setup" "${folder}/setupcheck")

# What the folder takes from the machine: packaging/from-the-machine.txt,
# one name pattern and its reason a line.
file(STRINGS "${SETUP_PACKAGING_DIR}/from-the-machine.txt" lines REGEX "^[^# \t]")
set(from_the_machine)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ \t].*" "" pattern "${line}")
  list(APPEND from_the_machine "${pattern}")
endforeach()

set(modules)
foreach(plugin IN LISTS plugins)
  # Under plugins/, in the folder of its kind.
  get_filename_component(kind "${plugin}" DIRECTORY)
  get_filename_component(kind "${kind}" NAME)
  get_filename_component(name "${plugin}" NAME)
  file(INSTALL "${plugin}" DESTINATION "${folder}/plugins/${kind}")
  list(APPEND modules "${folder}/plugins/${kind}/${name}")
endforeach()

# Qt's Wayland client is ours, not the one the machine's folders would
# resolve the plugins' needs to: taken as it is, its own needs resolved.
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${programs}
  LIBRARIES "${SETUP_QTWAYLAND_LIBRARY}"
  MODULES ${modules}
  RESOLVED_DEPENDENCIES_VAR libraries
  UNRESOLVED_DEPENDENCIES_VAR missing
  PRE_EXCLUDE_REGEXES ${from_the_machine} "^libQt6WaylandClient\\.so")
if(missing)
  message(FATAL_ERROR "Setup needs libraries that cannot be found: ${missing}")
endif()
list(APPEND libraries "${SETUP_QTWAYLAND_LIBRARY}")
set(shipped)
foreach(library IN LISTS libraries)
  # Under the name the program asks for, as one file: no symbolic links,
  # which some media and archivers do not keep.
  get_filename_component(name "${library}" NAME)
  file(REAL_PATH "${library}" real)
  if(name MATCHES "^libicudata\\.so\\.[0-9]+$")
    # ICU's data, rebuilt with the same soname and entry point holding only
    # the items in icudata-keep.txt (none: the wizard opens none).
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "CC=${SETUP_CXX_COMPILER}" "STRIP=${SETUP_STRIP}"
                            bash "${SETUP_PACKAGING_DIR}/make_icudata.sh" "${SETUP_PACKAGING_DIR}/icudata-keep.txt"
                            "${SETUP_ICUDATA_WORK}" "${real}" COMMAND_ERROR_IS_FATAL ANY)
    set(real "${SETUP_ICUDATA_WORK}/${name}")
  elseif(name MATCHES "^libQt6WaylandClient\\.so")
    # Under the name the plugins ask for.
    set(name libQt6WaylandClient.so.6)
  elseif(name MATCHES "^libicui18n\\.so\\.[0-9]+$")
    # ICU's i18n code, which without collation and time-zone data can open
    # nothing: the stub that fails as it does (packaging/icui18n/).
    get_filename_component(stub_name "${SETUP_ICUI18N_STUB}" NAME)
    if(NOT stub_name STREQUAL name)
      message(FATAL_ERROR "the libicui18n stub is ${stub_name}; Qt's core asks for ${name}")
    endif()
    set(real "${SETUP_ICUI18N_STUB}")
  endif()
  configure_file("${real}" "${folder}/lib/${name}" COPYONLY)
  list(APPEND shipped "${folder}/lib/${name}")
endforeach()

foreach(library IN LISTS shipped)
  # The libicui18n stub needs no library (and patchelf misaligns so small a file).
  if(NOT library MATCHES "/libicui18n\\.so\\.[0-9]+$")
    execute_process(COMMAND "${SETUP_PATCHELF}" --set-rpath "$ORIGIN" "${library}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# The C library and C++ runtime for older machines: packaging/runtime-libraries.txt,
# from the target's glibc as Debian keeps it, the one its Qt was built on.
set(target_folders /lib/${SETUP_TRIPLET} /usr/lib/${SETUP_TRIPLET})
file(STRINGS "${SETUP_PACKAGING_DIR}/runtime-libraries.txt" lines REGEX "^[^# \t]")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([^ \t]+)[ \t]+([^ \t]+)" _ "${line}")
  set(subfolder "${CMAKE_MATCH_1}")
  string(REPLACE "{loader}" "${SETUP_LOADER_NAME}" name "${CMAKE_MATCH_2}")
  set(found "")
  foreach(candidate IN LISTS target_folders)
    if(EXISTS "${candidate}/${name}")
      set(found "${candidate}/${name}")
      break()
    endif()
  endforeach()
  if(NOT found)
    execute_process(COMMAND "${SETUP_CXX_COMPILER}" -print-file-name=${name} OUTPUT_VARIABLE found
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "runtime-libraries.txt names ${name}, which neither ${target_folders} nor the compiler holds")
  endif()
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
foreach(module IN LISTS modules)
  execute_process(COMMAND "${SETUP_PATCHELF}" --set-rpath "$ORIGIN/../../lib" "${module}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(SETUP_STRIP)
  foreach(file IN LISTS shipped modules programs launchers)
    execute_process(COMMAND "${SETUP_STRIP}" --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
include("${SETUP_PACKAGING_DIR}/Pack.cmake")
