# Packs the shipped archive and unpacks it into DESTINATION, as a user would
# receive it: cmake -DBUILD=... -DARCHIVE=... -DDESTINATION=... -P ShippedFolder.cmake
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config CPackConfig.cmake WORKING_DIRECTORY ${BUILD}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${DESTINATION})
file(ARCHIVE_EXTRACT INPUT ${BUILD}/${ARCHIVE} DESTINATION ${DESTINATION})
