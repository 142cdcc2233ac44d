# The shipped folder's two programs on the folder's own Qt (SETUP_FOLDER_QT,
# qtbase/build.sh's prefix): Setup with the X11 and Wayland platforms,
# setupcheck with the offscreen one, each one file with Qt, its plugins and
# the C++ runtime inside. packaging/ builds this inside the main build; the
# tests, the launchers and the folder itself are that build's.
include(${PROJECT_SOURCE_DIR}/cmake/QtBuild.cmake)
setup_qt_in_use(${SETUP_FOLDER_QT})
list(PREPEND CMAKE_PREFIX_PATH ${SETUP_FOLDER_QT})
# Qt's headers by the prefix Qt was built for, not the cache's folder.
add_compile_options(-ffile-prefix-map=${SETUP_FOLDER_QT}=${SETUP_QT_COMPILED_PREFIX})
add_link_options(-ffile-prefix-map=${SETUP_FOLDER_QT}=${SETUP_QT_COMPILED_PREFIX})
# xcb's extension and utility libraries, linked in: desktops do not all have
# them (packaging/from-the-machine.txt takes libxcb itself from the machine).
foreach(component ICCCM:icccm IMAGE:image KEYSYMS:keysyms RANDR:randr RENDER:render RENDERUTIL:render-util
                  SHAPE:shape SHM:shm SYNC:sync XFIXES:xfixes XKB:xkb UTIL:util)
  string(REPLACE ":" ";" component ${component})
  list(GET component 0 name)
  list(GET component 1 library)
  find_library(XCB_${name}_LIBRARY NAMES libxcb-${library}.a REQUIRED)
endforeach()
# Another processor's build runs Qt's Wayland scanner of this machine, from
# its build of Qt's Wayland client (qtbase/build.sh made it first).
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host_arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND gcc -dumpmachine OUTPUT_VARIABLE host_triplet OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/qtwayland/build.sh --where ${host_arch} ${host_triplet}
                  OUTPUT_VARIABLE host_wayland OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(Qt6WaylandScannerTools_DIR ${host_wayland}/lib/${host_triplet}/cmake/Qt6WaylandScannerTools)
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets DBus WaylandClient)
if(NOT QT_FEATURE_static)
  message(FATAL_ERROR "${SETUP_FOLDER_QT} is not a static Qt: the folder's programs are built on qtbase/build.sh's")
endif()
# The catalogues are compiled by the machine's Qt Linguist (the folder's Qt
# builds no tools of its own but Qt's core ones).
if(QT_HOST_PATH_CMAKE_DIR)
  set(host_cmake_dir ${QT_HOST_PATH_CMAKE_DIR})
else()
  set(host_cmake_dir /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake)
endif()
find_package(Qt6LinguistTools REQUIRED PATHS ${host_cmake_dir} NO_DEFAULT_PATH)
qt_standard_project_setup()
include_directories(${PROJECT_SOURCE_DIR})
include(cmake/Processors.cmake)

include(cmake/StaticPrograms.cmake)
# The C++ runtime linked in, so the launcher need not choose one; relative
# relocations packed (DT_RELR): the loader reads a few kilobytes where it
# read half a megabyte; every glibc the programs run on, the machine's from
# 2.36 or ours, knows them.
add_link_options(-Wl,--as-needed -Wl,-z,pack-relative-relocs -static-libstdc++ -static-libgcc)

# Wayland's client and cursor libraries are not named among the wizard's
# needs: the loader would refuse to start it where a machine has none (a
# plain X11 desktop), and it would read them from the medium on X11 too. The
# wizard loads them as it chooses Wayland (toolkit/wayland/WaylandLibraries);
# its calls to them are bound at their first use, so never at once (-z now).
# wizard/ calls this for Setup.
find_program(PATCHELF patchelf REQUIRED)
function(setup_wayland_libraries_on_demand target)
  target_link_options(${target} PRIVATE -Wl,-z,lazy)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${PATCHELF} --remove-needed libwayland-client.so.0
                             --remove-needed libwayland-cursor.so.0 $<TARGET_FILE:${target}>
                     VERBATIM)
endfunction()

add_subdirectory(setupfiles)
# The faces' table the wizard loads them by (and the faces, which the folder takes from the main build).
add_subdirectory(fonts)
add_subdirectory(decoration)
add_subdirectory(toolkit)
add_subdirectory(wizard)
add_subdirectory(setupcheck)

# Only the plugins each program uses, built in; our title bar's is linked to
# Setup itself (decoration/).
# libxcb-image needs libxcb-util, which Qt takes for granted.
target_link_libraries(Setup PRIVATE setupdecoration ${XCB_UTIL_LIBRARY})
qt_import_plugins(Setup NO_DEFAULT
  INCLUDE Qt6::QXcbIntegrationPlugin Qt6::QWaylandIntegrationPlugin Qt6::QWaylandXdgShellIntegrationPlugin
          Qt6::QComposePlatformInputContextPlugin)
qt_import_plugins(setupcheck NO_DEFAULT INCLUDE Qt6::QOffscreenIntegrationPlugin)
