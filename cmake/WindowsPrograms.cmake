# Setup.exe, for 64-bit Windows 10 and 11: this project built with MinGW-w64
# (cmake/x86_64-w64-mingw32.cmake) on Qt built for it from Debian's source
# (qtbase/windows.sh, run here when its build is not cached yet), static, one
# program that imports only Windows' own libraries. The unit tests that are
# not about Linux's desktops build too and run under Wine; the archive is a
# zip (packaging/windows/).
include(${PROJECT_SOURCE_DIR}/cmake/QtBuild.cmake)
get_filename_component(toolchain ${CMAKE_TOOLCHAIN_FILE} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
# The Windows build's own patches (qtbase/windows/patches/) are inputs too.
file(STRINGS ${PROJECT_SOURCE_DIR}/qtbase/windows/patches/series windows_patches REGEX "^[^#]")
list(TRANSFORM windows_patches PREPEND ${PROJECT_SOURCE_DIR}/qtbase/windows/patches/)
setup_qt_build(qt_prefix SCRIPT ${PROJECT_SOURCE_DIR}/qtbase/windows.sh FOLDERS ${PROJECT_SOURCE_DIR}/qtbase
               SOURCES qt6-base ARGUMENTS win64 x86_64-w64-mingw32 ${toolchain}
               INPUTS ${PROJECT_SOURCE_DIR}/qtbase/windows.txt ${PROJECT_SOURCE_DIR}/qtbase/windows/patches/series
                      ${windows_patches} ${toolchain}
               WHAT "Setup.exe's Qt" WITHOUT "Setup.exe cannot be built")
if(NOT qt_prefix)
  message(FATAL_ERROR "Setup.exe is built on Qt built from Debian's source: scripts/deps.sh windows qt-source")
endif()
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/qtbase/windows.sh ${qt_prefix_ARGUMENTS} OUTPUT_QUIET
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Setup.exe's Qt did not build (qtbase/windows.sh above says why)")
endif()
# The toolchain looks only under the target's root: this Qt is one.
setup_qt_in_use(${qt_prefix})
list(PREPEND CMAKE_PREFIX_PATH ${qt_prefix})
list(APPEND CMAKE_FIND_ROOT_PATH ${qt_prefix})
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
# Qt's headers by the prefix Qt was built for, not the cache's folder.
add_compile_options(-ffile-prefix-map=${qt_prefix}=${SETUP_QT_COMPILED_PREFIX})
add_link_options(-ffile-prefix-map=${qt_prefix}=${SETUP_QT_COMPILED_PREFIX})
# The catalogues are compiled by the machine's Qt Linguist.
find_package(Qt6LinguistTools REQUIRED PATHS ${QT_HOST_PATH_CMAKE_DIR} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
qt_standard_project_setup()
include_directories(${PROJECT_SOURCE_DIR})

# Windows' headers: wide functions, no min and max macros.
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
include(cmake/StaticPrograms.cmake)
# MinGW's C++ and thread runtimes linked in; no link time in the PE header
# (the same bytes from each build).
add_link_options(-static -Wl,--no-insert-timestamp)

add_subdirectory(setupfiles)
# The faces' table (the Noto faces stay out: Windows writes every script).
add_subdirectory(fonts)
add_subdirectory(toolkit)
add_subdirectory(wizard)
# Windows' own look: the Vista style, which draws through the system's
# themes (uxtheme), beside the platform.
qt_import_plugins(Setup NO_DEFAULT INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)

set(CPACK_PACKAGE_NAME Setup)
set(CPACK_SYSTEM_NAME Windows-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
add_subdirectory(packaging/windows)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests/windows)
endif()
