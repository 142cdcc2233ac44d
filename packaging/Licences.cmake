# Part of the bundle step: each part's licence beside it, Debian's copyright
# file of the package it came from (packaging/licences.txt), and
# LICENCES.txt at the folder's top: every part, its version, its licence and
# where its source is, with how to rebuild the programs and relink them
# with a changed Qt, as the LGPL asks of a program that links Qt statically.
# From the same parts, the bill of materials (SETUP_BOM, CycloneDX's JSON):
# each part with its version, its SPDX expression (packaging/spdx.txt) and
# its Debian source package as a package URL, the code Qt bundles inside
# Qt's, the wizard as the main component with its commit, every shipped
# file with its SHA-256, and which file holds which part.

find_program(DPKG_QUERY dpkg-query REQUIRED)
find_program(GIT git)

# The package that holds a file, as dpkg names it ("libc6:amd64"); Debian
# lists some files under /lib, others under /usr/lib, which are one folder.
function(package_of_file path variable)
  file(REAL_PATH "${path}" real)
  set(candidates "${path}" "${real}")
  foreach(candidate IN ITEMS "${path}" "${real}")
    if(candidate MATCHES "^/usr(/.*)$")
      list(APPEND candidates "${CMAKE_MATCH_1}")
    else()
      list(APPEND candidates "/usr${candidate}")
    endif()
  endforeach()
  foreach(candidate IN LISTS candidates)
    execute_process(COMMAND ${DPKG_QUERY} -S "${candidate}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT failed AND owner MATCHES "^([^ ,]+): ")
      set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no package of this machine's holds ${path}")
endfunction()

function(package_fields package variable)
  execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${Package}\t\${Version}\t\${source:Package}\t\${source:Version}"
                          "${package}" OUTPUT_VARIABLE fields RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR fields STREQUAL "")
    set(${variable} "" PARENT_SCOPE)
  else()
    string(REPLACE "\t" ";" fields "${fields}")
    set(${variable} "${fields}" PARENT_SCOPE)
  endif()
endfunction()

if(GIT)
  execute_process(COMMAND ${GIT} -C "${SETUP_SOURCE_DIR}" describe --always --dirty --abbrev=40
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT commit)
  set(commit "(not a git checkout)")
endif()
# The folder's own words before the parts: what the programs are built
# from, and how to rebuild them with a changed Qt.
file(READ "${SETUP_PACKAGING_DIR}/licences-intro.txt" intro)
string(CONFIGURE "${intro}" list @ONLY)

file(STRINGS "${SETUP_PACKAGING_DIR}/spdx.txt" spdx_lines REGEX "^[^# \t]")
file(STRINGS "${SETUP_PACKAGING_DIR}/licences.txt" lines REGEX "^[^# \t]")
set(parts)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^ \t]+)[ \t]+([^ \t]+)[ \t]+(lib|package):([^ \t]+)[ \t]+([^ \t]+)[ \t]+(.+)$")
    message(FATAL_ERROR "packaging/licences.txt: a line of another shape: ${line}")
  endif()
  set(where "${CMAKE_MATCH_1}")
  set(licence "${CMAKE_MATCH_2}")
  set(kind "${CMAKE_MATCH_3}")
  set(name "${CMAKE_MATCH_4}")
  string(REPLACE "{loader}" "${SETUP_LOADER_NAME}" raw_covers "${CMAKE_MATCH_5}")
  string(REPLACE "," ", " covers "${raw_covers}")
  set(what "${CMAKE_MATCH_6}")
  if(kind STREQUAL "lib")
    find_target_file("${name}" path)
    package_of_file("${path}" package)
  else()
    set(package "${name}:${SETUP_DEBIAN_ARCH}")
    package_fields("${package}" fields)
    if(NOT fields)
      set(package "${name}")
    endif()
  endif()
  package_fields("${package}" fields)
  if(NOT fields)
    message(FATAL_ERROR "packaging/licences.txt: ${package} is not installed")
  endif()
  list(GET fields 0 binary)
  list(GET fields 1 version)
  list(GET fields 2 source)
  list(GET fields 3 source_version)
  if(source STREQUAL "")
    set(source "${binary}")
  endif()
  if(source_version STREQUAL "")
    set(source_version "${version}")
  endif()
  set(copyright "/usr/share/doc/${binary}/copyright")
  if(NOT EXISTS "${copyright}")
    message(FATAL_ERROR "packaging/licences.txt: ${binary} has no ${copyright}")
  endif()
  configure_file("${copyright}" "${folder}/${where}/${licence}" COPYONLY)
  set(part "${where}/${licence}")
  list(APPEND parts "${part}")
  set(expression)
  foreach(spdx IN LISTS spdx_lines)
    if(spdx MATCHES "^([^ \t]+)[ \t]+(.+)$" AND CMAKE_MATCH_1 STREQUAL part)
      set(expression "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  if(NOT expression)
    message(FATAL_ERROR "${SETUP_PACKAGING_DIR}/spdx.txt gives no SPDX expression for ${part}")
  endif()
  set(part_${part}_fields "${source}" "${source_version}" "${binary}" "${version}")
  set(part_${part}_expression "${expression}")
  set(part_${part}_what "${what}")
  string(REPLACE "," ";" part_${part}_covers "${raw_covers}")
  string(APPEND list "
${what}
  in:      ${where}/: ${covers}
  licence: ${where}/${licence}
  from:    ${binary} ${version}
  source:  ${source} ${source_version}
")
endforeach()
file(WRITE "${folder}/LICENCES.txt" "${list}")

# The bill of materials, from the parts above.
include("${SETUP_SOURCE_DIR}/cmake/SourceDate.cmake")

# text as a JSON string, quoted.
function(json_string text variable)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# A Debian source package of a version as a package URL (purl), SUBPATH a
# folder in it ("" for the whole).
function(debian_purl source version subpath variable)
  string(REPLACE "%" "%25" version "${version}")
  string(REPLACE "+" "%2B" version "${version}")
  string(REPLACE ":" "%3A" version "${version}")
  set(purl "pkg:deb/debian/${source}@${version}?arch=source")
  if(subpath)
    string(APPEND purl "#${subpath}")
  endif()
  set(${variable} "${purl}" PARENT_SCOPE)
endfunction()

# The code Qt bundles, as its line names it ("with the code it bundles
# (...)"), by its folder in Qt's source and its version and licence from
# Qt's qt_attribution.json there; Qt's source the one the prefix was built
# from (scripts/qt_source.sh keeps it).
set(qt_bundled_folders "HarfBuzz=harfbuzz-ng" "libpng=libpng" "zlib=zlib" "double-conversion=double-conversion"
                       "BLAKE2=blake2" "tinycbor=tinycbor" "xcb's XInput=xcb")
function(qt_bundled_components what source source_version variable)
  set(json "")
  if(NOT what MATCHES "with the code it bundles \\(([^)]*)\\)")
    set(${variable} "" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE ", " ";" names "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^[0-9]+:" "" upstream "${source_version}")
  string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
  execute_process(COMMAND "${SETUP_SOURCE_DIR}/scripts/qt_source.sh" --where ${source} OUTPUT_VARIABLE dsc
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(source_dir "${dsc}" DIRECTORY)
  file(GLOB orig "${source_dir}/${source}_${upstream}.orig.tar.*")
  if(NOT orig)
    message(FATAL_ERROR "${source}'s source ${upstream} is not in ${source_dir} (scripts/qt_source.sh fetches it)")
  endif()
  # Qt's attribution files, taken out of its source once for this build.
  set(attributions "${SETUP_BINARY_DIR}/qt-attribution/${source}_${upstream}")
  if(NOT EXISTS "${attributions}.done")
    file(REMOVE_RECURSE "${attributions}")
    file(MAKE_DIRECTORY "${attributions}")
    execute_process(COMMAND tar -xf "${orig}" --strip-components=1 --wildcards "*/src/3rdparty/*/qt_attribution.json"
                    WORKING_DIRECTORY "${attributions}" COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH "${attributions}.done")
  endif()
  set(separator "")
  foreach(name IN LISTS names)
    set(folder_of_name)
    foreach(entry IN LISTS qt_bundled_folders)
      if(entry MATCHES "^([^=]+)=(.+)$" AND CMAKE_MATCH_1 STREQUAL name)
        set(folder_of_name "${CMAKE_MATCH_2}")
      endif()
    endforeach()
    set(attribution "${attributions}/src/3rdparty/${folder_of_name}/qt_attribution.json")
    if(NOT folder_of_name OR NOT EXISTS "${attribution}")
      message(FATAL_ERROR "Licences.cmake: Qt bundles ${name}, whose folder in Qt's source it does not know "
                          "(qt_bundled_folders)")
    endif()
    file(READ "${attribution}" text)
    set(bundled_version "${source_version}")
    if(text MATCHES "\"Version\" *: *\"([^\"]+)\"")
      set(bundled_version "${CMAKE_MATCH_1}")
    endif()
    if(NOT text MATCHES "\"LicenseId\" *: *\"([^\"]+)\"")
      message(FATAL_ERROR "${attribution} names no licence")
    endif()
    set(bundled_licence "${CMAKE_MATCH_1}")
    debian_purl("${source}" "${source_version}" "src/3rdparty/${folder_of_name}" purl)
    json_string("${name}" name_json)
    json_string("${bundled_version}" version_json)
    json_string("${bundled_licence}" licence_json)
    string(APPEND json "${separator}
        {
          \"type\": \"library\",
          \"bom-ref\": \"${purl}\",
          \"name\": ${name_json},
          \"version\": ${version_json},
          \"licenses\": [{\"expression\": ${licence_json}}],
          \"purl\": \"${purl}\"
        }")
    set(separator ",")
  endforeach()
  set(${variable} "${json}" PARENT_SCOPE)
endfunction()

setup_source_date_epoch(date "${SETUP_SOURCE_DIR}")
set(ENV{SOURCE_DATE_EPOCH} "${date}")
string(TIMESTAMP timestamp "%Y-%m-%dT%H:%M:%SZ" UTC)
string(UUID serial NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "${SETUP_BOM} ${commit}" TYPE SHA1)
json_string("${commit}" commit_json)

# Every shipped file with its SHA-256, and the parts each holds (every line
# that covers it, not only its licence's).
file(GLOB_RECURSE shipped_files RELATIVE "${folder}" "${folder}/*")
list(REMOVE_ITEM shipped_files "${SETUP_BOM}")
list(SORT shipped_files)
set(file_components "")
set(file_dependencies "")
set(file_refs "")
set(separator "")
foreach(shipped IN LISTS shipped_files)
  file(SHA256 "${folder}/${shipped}" hash)
  json_string("${shipped}" name_json)
  json_string("file:${shipped}" ref_json)
  string(APPEND file_components "${separator}
    {
      \"type\": \"file\",
      \"bom-ref\": ${ref_json},
      \"name\": ${name_json},
      \"hashes\": [{\"alg\": \"SHA-256\", \"content\": \"${hash}\"}]
    }")
  string(APPEND file_refs "${separator}${ref_json}")
  get_filename_component(shipped_dir "${shipped}" DIRECTORY)
  get_filename_component(shipped_name "${shipped}" NAME)
  # Every line that names the file; else the first whose pattern covers it
  # (the fonts' lines overlap, as for their licences).
  set(named "")
  set(matched "")
  foreach(part IN LISTS parts)
    get_filename_component(part_dir "${part}" DIRECTORY)
    if(part_dir STREQUAL ".")
      set(part_dir "")
    endif()
    set(dir "${shipped_dir}")
    set(relative "${shipped_name}")
    if(part_dir STREQUAL "lib/runtime" AND shipped_dir MATCHES "^lib/runtime/(.+)$")
      # glibc's code-page modules, gconv/*, under the runtime's line.
      set(dir "lib/runtime")
      set(relative "${CMAKE_MATCH_1}/${shipped_name}")
    endif()
    if(NOT dir STREQUAL part_dir)
      continue()
    endif()
    foreach(pattern IN LISTS part_${part}_covers)
      if(pattern STREQUAL relative)
        list(APPEND named "${part}")
      elseif(NOT matched)
        string(REPLACE "." "\\." regex "${pattern}")
        string(REPLACE "*" ".*" regex "${regex}")
        string(REPLACE "?" "." regex "${regex}")
        if(relative MATCHES "^${regex}$")
          set(matched "${part}")
        endif()
      endif()
    endforeach()
  endforeach()
  if(NOT named)
    set(named ${matched})
  endif()
  list(REMOVE_DUPLICATES named)
  set(held "")
  set(held_separator "")
  foreach(part IN LISTS named)
    json_string("part:${part}" part_ref)
    string(APPEND held "${held_separator}${part_ref}")
    set(held_separator ", ")
  endforeach()
  if(held)
    string(APPEND file_dependencies ",
    {\"ref\": ${ref_json}, \"dependsOn\": [${held}]}")
  endif()
  set(separator ",")
endforeach()

set(part_components "")
set(part_dependencies "")
foreach(part IN LISTS parts)
  list(GET part_${part}_fields 0 source)
  list(GET part_${part}_fields 1 source_version)
  list(GET part_${part}_fields 2 binary)
  list(GET part_${part}_fields 3 version)
  debian_purl("${source}" "${source_version}" "" purl)
  json_string("part:${part}" ref_json)
  json_string("${source}" name_json)
  json_string("${source_version}" version_json)
  json_string("${part_${part}_expression}" expression_json)
  json_string("${part_${part}_what}" what_json)
  json_string("${part}" licence_file_json)
  json_string("${binary} ${version}" binary_json)
  qt_bundled_components("${part_${part}_what}" "${source}" "${source_version}" bundled)
  set(nested "")
  if(bundled)
    set(nested ",
      \"components\": [${bundled}
      ]")
  endif()
  string(APPEND part_components ",
    {
      \"type\": \"library\",
      \"bom-ref\": ${ref_json},
      \"name\": ${name_json},
      \"version\": ${version_json},
      \"description\": ${what_json},
      \"licenses\": [{\"expression\": ${expression_json}}],
      \"purl\": \"${purl}\",
      \"properties\": [
        {\"name\": \"setup:licence-file\", \"value\": ${licence_file_json}},
        {\"name\": \"setup:debian-binary-package\", \"value\": ${binary_json}}
      ]${nested}
    }")
endforeach()

json_string("${SETUP_VERSION}" setup_version_json)
file(WRITE "${folder}/${SETUP_BOM}" "{
  \"bomFormat\": \"CycloneDX\",
  \"specVersion\": \"1.7\",
  \"serialNumber\": \"urn:uuid:${serial}\",
  \"version\": 1,
  \"metadata\": {
    \"timestamp\": \"${timestamp}\",
    \"component\": {
      \"type\": \"application\",
      \"bom-ref\": \"setup\",
      \"name\": \"Setup\",
      \"version\": ${setup_version_json},
      \"description\": \"The setup wizard's folder for ${SETUP_TRIPLET}, built from the Setup project's tree (LICENCES.txt)\",
      \"pedigree\": {\"commits\": [{\"uid\": ${commit_json}}]},
      \"properties\": [{\"name\": \"setup:commit\", \"value\": ${commit_json}}]
    }
  },
  \"components\": [${file_components}${part_components}
  ],
  \"dependencies\": [
    {\"ref\": \"setup\", \"dependsOn\": [${file_refs}]}${file_dependencies}
  ]
}
")
