# Part of Setup.exe's zip: the program stripped, and each part's licence
# beside it (packaging/Licences.cmake, on packaging/windows/licences.txt).
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
execute_process(COMMAND "${SETUP_STRIP}" --strip-all "${folder}/Setup.exe" COMMAND_ERROR_IS_FATAL ANY)
set(target_folders "")
include("${SETUP_SOURCE_DIR}/packaging/TargetFile.cmake")
include("${SETUP_SOURCE_DIR}/packaging/Licences.cmake")
