# The same bytes from the same commit, whatever the folder, the time, the
# locale or the builder (reproducible-builds.org's practice).
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)

# The prefix each Qt built here is built for (scripts/qt_build.sh's
# qt_compiled_prefix): its headers in the cache are named so.
set(SETUP_QT_COMPILED_PREFIX /opt/setup-qt)

# Paths as the source and this build name them, not where they lie: in
# __FILE__, debug information and what link-time optimisation writes
# (the last map that matches wins: the build folder may be in the tree).
set(setup_prefix_maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
add_compile_options(${setup_prefix_maps})
add_link_options(${setup_prefix_maps})
# What the build's own tools stamp with a time (rcc's modification times
# of the catalogues): the commit's. A new commit configures again.
setup_source_date_epoch(SETUP_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR})
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SETUP_SOURCE_DATE_EPOCH}")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir OUTPUT_VARIABLE git_dir
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(git_dir AND EXISTS ${git_dir}/logs/HEAD)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
  endif()
endif()
