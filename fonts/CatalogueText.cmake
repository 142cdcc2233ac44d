# cmake -DOUTPUT=<file> -DCATALOGUES=<a.ts;b.ts> -DLETTERS=<own|all> -P CatalogueText.cmake
# Writes the text a font is cut down to: the letters the catalogues'
# translations hold beyond ASCII, which Liberation Sans writes ("own"), or
# those and printable ASCII, for a face that writes its languages whole
# ("all").
set(letters "")
foreach(catalogue IN LISTS CATALOGUES)
  file(READ ${catalogue} content)
  # A list's separator in CMake; ASCII goes in any case.
  string(REPLACE ";" "" content "${content}")
  string(REGEX MATCHALL "<translation>[^<]*</translation>" translations "${content}")
  foreach(translation IN LISTS translations)
    string(REGEX REPLACE "</?translation>" "" text "${translation}")
    string(APPEND letters "${text}")
  endforeach()
endforeach()
# Character entities and ASCII out; what stays is whole UTF-8 sequences.
string(REGEX REPLACE "&[a-z]+" "" letters "${letters}")
string(ASCII 1 first)
string(ASCII 127 last)
string(REGEX REPLACE "[${first}-${last}]" "" letters "${letters}")
# HarfBuzz draws Thai's and Lao's sara am as two glyphs, nikhahit and sara
# aa (niggahita and aa), which the font must then map.
if(letters MATCHES "ำ")
  string(APPEND letters "ํา")
endif()
if(letters MATCHES "ຳ")
  string(APPEND letters "ໍາ")
endif()
if(LETTERS STREQUAL "all")
  foreach(code RANGE 33 126)
    string(ASCII ${code} character)
    string(APPEND letters "${character}")
  endforeach()
endif()
file(WRITE ${OUTPUT} "${letters}\n")
