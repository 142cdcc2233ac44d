# CPACK_POST_BUILD_SCRIPTS: each archive CPack made, made again from what it
# holds, so that one commit gives the same bytes whatever the build folder,
# user, umask or clock: the entries in a fixed order, owned by 0:0, their
# modes 0755 or 0644, every time stamp the commit's (SOURCE_DATE_EPOCH,
# cmake/SourceDate.cmake), one compressor thread. CPack's own archives hold
# the staging files' owners, modes and times as they are, in the order the
# file system lists them.
#
# The .tar.xz, which CPack (CMake 3.25) writes at xz's default preset -6
# with no setting for the level: the processor's branch filter where the
# oldest machines' xz knows it (CPACK_SETUP_XZ_FILTER, from
# packaging/processors.txt: x86 machine code compresses ~6% better with
# --x86) and preset 9e, one block (the tar is smaller than 9e's block). Any
# xz >= 5.0, GNU tar -xJf and libarchive (bsdtar, cmake -E tar, file-roller)
# unpack it. The .zip (Setup.exe's): deflate at its highest level, no
# extra fields, times in UTC.
include("${CPACK_SETUP_SOURCE_DIR}/cmake/SourceDate.cmake")
setup_source_date_epoch(date "${CPACK_SETUP_SOURCE_DIR}")
find_program(TAR tar REQUIRED)
find_program(XZ xz REQUIRED)
set(filter ${CPACK_SETUP_XZ_FILTER})
if(filter STREQUAL "-" OR NOT filter)
  set(filter "")
endif()
# The caller's settings of the compressors stay out.
set(clean_environment ${CMAKE_COMMAND} -E env --unset=XZ_DEFAULTS --unset=XZ_OPT --unset=ZIPOPT --unset=ZIP
                      LC_ALL=C TZ=UTC)
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(work "${archive}.contents" ABSOLUTE)
  file(REMOVE_RECURSE "${work}")
  file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION "${work}")
  file(GLOB top RELATIVE "${work}" "${work}/*")
  if(archive MATCHES "\\.tar\\.xz$")
    # The folders first, then the files by their last extension and name
    # (byte order): like files side by side, which xz packs a few KB
    # smaller than by name alone.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${work}" "${work}/*")
    set(keyed)
    foreach(entry IN LISTS entries)
      if(IS_DIRECTORY "${work}/${entry}")
        list(APPEND keyed "0|${entry}")
      else()
        get_filename_component(extension "${entry}" LAST_EXT)
        list(APPEND keyed "1${extension}|${entry}")
      endif()
    endforeach()
    list(SORT keyed)
    list(TRANSFORM keyed REPLACE "^[^|]*[|]" "")
    list(JOIN keyed "\n" listed)
    file(WRITE "${work}.list" "${listed}\n")
    execute_process(COMMAND ${clean_environment} ${TAR} --format=gnu --owner=0 --group=0 --numeric-owner
                            --mtime=@${date} --mode=u=rwX,go=rX -C "${work}" -cf -
                            --no-recursion --verbatim-files-from -T "${work}.list"
                    COMMAND ${clean_environment} ${XZ} ${filter} --lzma2=preset=9e -T1 -c
                    OUTPUT_FILE "${archive}.new" COMMAND_ERROR_IS_FATAL ANY)
  elseif(archive MATCHES "\\.zip$")
    find_program(ZIP zip REQUIRED)
    execute_process(COMMAND chmod -R u=rwX,go=rX "${work}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find "${work}" -exec touch -h -d @${date} {} +  COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find ${top} COMMAND ${clean_environment} sort
                    COMMAND ${clean_environment} ${ZIP} -X -9 -q "${archive}.new" -@
                    WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    message(FATAL_ERROR "Recompress.cmake: ${archive} is of a kind it does not know")
  endif()
  file(REMOVE_RECURSE "${work}" "${work}.list")
  file(RENAME "${archive}.new" "${archive}")
endforeach()
