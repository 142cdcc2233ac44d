# Part of Setup.exe's zip: the program stripped, and each part's licence
# beside it (packaging/Licences.cmake, on packaging/windows/licences.txt).
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# strip writes its own time into the PE header (the link wrote none), or the
# commit's where SOURCE_DATE_EPOCH says it.
include("${SETUP_SOURCE_DIR}/cmake/SourceDate.cmake")
setup_source_date_epoch(date "${SETUP_SOURCE_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${date} "${SETUP_STRIP}" --strip-all
                        "${folder}/Setup.exe" COMMAND_ERROR_IS_FATAL ANY)
set(target_folders "")
include("${SETUP_SOURCE_DIR}/packaging/TargetFile.cmake")
include("${SETUP_SOURCE_DIR}/packaging/Licences.cmake")
