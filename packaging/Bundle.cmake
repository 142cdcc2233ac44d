# Runs as the shipped folder is installed: brings in the plugins and the
# libraries Setup needs, leaves out what must come from the machine, makes
# everything find everything through $ORIGIN, and strips it.

set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# The X11 platform for the wizard, the offscreen one for setupcheck's previews.
set(plugins platforms/libqxcb.so platforms/libqoffscreen.so
            platforminputcontexts/libcomposeplatforminputcontextplugin.so)
set(programs "${folder}/Setup" "${folder}/setupcheck")

# What every desktop that can show the wizard has, in versions that fit:
# glibc and its family, the GCC runtime, the GL dispatch libraries, the X11
# client libraries, fontconfig and freetype, D-Bus, and the compression
# libraries these use. The README lists the same.
set(from_the_machine
  "^ld-linux" "^libc\\.so" "^libm\\.so" "^libdl\\.so" "^libpthread\\.so" "^librt\\.so" "^libresolv\\.so"
  "^libstdc\\+\\+\\.so" "^libgcc_s\\.so"
  "^libGL\\.so" "^libEGL\\.so" "^libGLX\\.so" "^libOpenGL\\.so" "^libGLdispatch\\.so"
  "^libX[A-Za-z0-9]*\\.so" "^libX11-xcb\\.so" "^libxcb\\.so" "^libICE\\.so" "^libSM\\.so"
  "^libbsd\\.so" "^libmd\\.so" "^libuuid\\.so"
  "^libfontconfig\\.so" "^libfreetype\\.so" "^libexpat\\.so" "^libpng16\\.so" "^libbrotli"
  "^libdbus-1\\.so" "^libsystemd\\.so" "^libcap\\.so" "^libgcrypt\\.so" "^libgpg-error\\.so"
  "^libz\\.so" "^libzstd\\.so" "^liblzma\\.so" "^liblz4\\.so")

set(modules)
foreach(plugin IN LISTS plugins)
  get_filename_component(kind "${plugin}" DIRECTORY)
  file(INSTALL "${SETUP_QT_PLUGIN_DIR}/${plugin}" DESTINATION "${folder}/plugins/${kind}")
  list(APPEND modules "${folder}/plugins/${plugin}")
endforeach()

file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${programs}
  MODULES ${modules}
  RESOLVED_DEPENDENCIES_VAR libraries
  UNRESOLVED_DEPENDENCIES_VAR missing
  POST_EXCLUDE_REGEXES ${from_the_machine})
if(missing)
  message(FATAL_ERROR "Setup needs libraries that cannot be found: ${missing}")
endif()
foreach(library IN LISTS libraries)
  get_filename_component(name "${library}" NAME)
  set(excluded FALSE)
  foreach(pattern IN LISTS from_the_machine)
    if(name MATCHES "${pattern}")
      set(excluded TRUE)
    endif()
  endforeach()
  if(NOT excluded)
    # Under the name the program asks for, as one file: no symbolic links,
    # which some media and archivers do not keep.
    file(REAL_PATH "${library}" real)
    configure_file("${real}" "${folder}/lib/${name}" COPYONLY)
    list(APPEND shipped "${folder}/lib/${name}")
  endif()
endforeach()

foreach(library IN LISTS shipped)
  execute_process(COMMAND "${SETUP_PATCHELF}" --set-rpath "$ORIGIN" "${library}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(module IN LISTS modules)
  execute_process(COMMAND "${SETUP_PATCHELF}" --set-rpath "$ORIGIN/../../lib" "${module}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(SETUP_STRIP)
  foreach(file IN LISTS shipped modules programs)
    execute_process(COMMAND "${SETUP_STRIP}" --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
