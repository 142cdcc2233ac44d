# cmake -DCOPYRIGHT=<Debian copyright file> -DOUTPUT=<header> -P OflText.cmake
# The SIL Open Font License's text, as Debian's copyright file of the Noto
# fonts holds it (the paragraph "License: OFL-1.1" followed by the text, each
# line indented, "." for an empty one), for the licences setupcheck
# --add-fonts writes.
file(STRINGS ${COPYRIGHT} lines)
set(text "")
set(inside OFF)
foreach(line IN LISTS lines)
  if(inside AND line MATCHES "^ ")
    string(REGEX REPLACE "^ " "" line "${line}")
    if(line STREQUAL ".")
      set(line "")
    endif()
    string(APPEND text "${line}\n")
  elseif(NOT text STREQUAL "")
    break()
  else()
    # A paragraph that only names the licence has no text: the search goes on.
    string(COMPARE EQUAL "${line}" "License: OFL-1.1" inside)
  endif()
endforeach()
if(text STREQUAL "")
  message(FATAL_ERROR "${COPYRIGHT} holds no text of the SIL Open Font License")
endif()
file(WRITE ${OUTPUT}.new "#pragma once\n// Generated from ${COPYRIGHT}.\ninline constexpr const char* kOflText = R\"ofl(${text})ofl\";\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
