# The same bytes from the same commit, whatever the folder, the time, the
# locale or the builder (reproducible-builds.org's practice).

# The prefix each Qt built here is built for (scripts/qt_build.sh's
# qt_compiled_prefix): its headers in the cache are named so.
set(SETUP_QT_COMPILED_PREFIX /opt/setup-qt)

# Paths as the source and this build name them, not where they lie: in
# __FILE__, debug information and what link-time optimisation writes
# (the last map that matches wins: the build folder may be in the tree).
set(setup_prefix_maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
add_compile_options(${setup_prefix_maps})
add_link_options(${setup_prefix_maps})
# What the build's own tools stamp with a time: rcc, each resource's
# modification time (the catalogues', made by this build), which nothing
# reads. One fixed time (rcc takes 0 for none), whatever the caller's
# SOURCE_DATE_EPOCH, so that a commit changes the programs only where it
# changes their sources; the archives' times are the commit's
# (cmake/SourceDate.cmake), taken as they are packed.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1")
