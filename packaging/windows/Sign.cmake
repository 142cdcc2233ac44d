# Part of Setup.exe's zip, after Bundle.cmake has stripped the program (a
# signature covers the file as shipped): Setup.exe signed (Authenticode) with
# the packager's code-signing certificate, where the build names one
# (-DSETUP_SIGNING_PKCS12=, docs/windows.md); unsigned otherwise.
if(NOT SETUP_SIGNING_PKCS12)
  return()
endif()
set(program "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/Setup.exe")
set(countersigned "")
if(SETUP_SIGNING_TIMESTAMP_URL)
  # An RFC 3161 timestamp: the signature stays valid after the certificate expires.
  set(countersigned -ts "${SETUP_SIGNING_TIMESTAMP_URL}")
endif()
execute_process(COMMAND "${SETUP_OSSLSIGNCODE}" sign -pkcs12 "${SETUP_SIGNING_PKCS12}"
                        -readpass "${SETUP_SIGNING_PASSWORD_FILE}" -h sha256 -n Setup ${countersigned}
                        -in "${program}" -out "${program}.signed"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  file(REMOVE "${program}.signed")
  message(FATAL_ERROR "Setup.exe was not signed with ${SETUP_SIGNING_PKCS12} (osslsigncode: ${said})")
endif()
file(RENAME "${program}.signed" "${program}")
message(STATUS "Setup.exe signed with ${SETUP_SIGNING_PKCS12}")
