# Setup.exe's Windows libraries that are not KnownDLLs, delay-loaded: each
# named in wizard/windows/delay-loaded.txt gets an import library of the same
# name (dlltool --output-delaylib) whose functions load the DLL at their first
# call, in a folder the program's link searches before MinGW-w64's, so that
# the -l<name> of Qt's libraries finds it. A library loaded that late comes
# from System32 alone (wizard/windows/SystemLibrariesOnly.cpp).
function(setup_delay_load target list)
  file(STRINGS ${list} lines REGEX "^[a-z]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/delay-loaded)
  set(libraries)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t].*" "" name "${line}")
    find_library(setup_import_${name} NAMES ${name} REQUIRED NO_CACHE)
    set(library ${folder}/lib${name}.a)
    add_custom_command(OUTPUT ${library}
                       COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL}
                               -DIMPORTS=${setup_import_${name}} -DOUTPUT=${library}
                               -P ${PROJECT_SOURCE_DIR}/cmake/DelayLoadLibrary.cmake
                       DEPENDS ${setup_import_${name}} ${PROJECT_SOURCE_DIR}/cmake/DelayLoadLibrary.cmake
                       COMMENT "lib${name}.a, delay-loaded" VERBATIM)
    list(APPEND libraries ${library})
  endforeach()
  add_custom_target(${target}_delay_loaded DEPENDS ${libraries})
  add_dependencies(${target} ${target}_delay_loaded)
  target_link_directories(${target} BEFORE PRIVATE ${folder})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${libraries})
endfunction()
