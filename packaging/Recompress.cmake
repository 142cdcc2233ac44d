# CPACK_POST_BUILD_SCRIPTS: each .tar.xz CPack made, compressed again.
# CPack (CMake 3.25) always writes xz's default preset -6 (8 MiB dictionary,
# 24 MiB blocks when threaded) and has no setting for the level. Here: the
# processor's branch filter where the oldest machines' xz knows it
# (CPACK_SETUP_XZ_FILTER, from packaging/processors.txt: x86 machine code
# compresses ~6% better with --x86) and preset 9e, one block (the tar is
# smaller than 9e's block). Any xz >= 5.0, GNU tar -xJf and libarchive
# (bsdtar, cmake -E tar, file-roller) unpack it.
find_program(XZ xz REQUIRED)
set(filter ${CPACK_SETUP_XZ_FILTER})
if(filter STREQUAL "-")
  set(filter "")
endif()
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  if(archive MATCHES "\\.tar\\.xz$")
    execute_process(COMMAND ${XZ} -dc "${archive}"
                    COMMAND ${XZ} ${filter} --lzma2=preset=9e -T1 -c
                    OUTPUT_FILE "${archive}.new" COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME "${archive}.new" "${archive}")
  endif()
endforeach()
