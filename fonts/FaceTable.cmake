# cmake -DOUTPUT=<header> -DFACES=<file|catalogues|letters file;...> -P FaceTable.cmake
# Writes the table the wizard loads the folder's faces by (toolkit/FolderFaces):
# each face's file, the catalogues it writes, and the letters it was cut
# down to, which are the characters it maps.
set(rows "")
foreach(face IN LISTS FACES)
  string(REPLACE "|" ";" fields "${face}")
  list(GET fields 0 file)
  list(GET fields 1 catalogues)
  list(GET fields 2 letters_file)
  file(READ ${letters_file} letters)
  string(STRIP "${letters}" letters)
  string(APPEND rows "    {\"${file}\", \"${catalogues}\", R\"letters(${letters})letters\"},\n")
endforeach()
file(WRITE ${OUTPUT}.new "#pragma once
// Made by fonts/FaceTable.cmake from fonts/scripts.txt: the faces the
// folder carries for the translations' scripts, the catalogues each writes,
// and the letters (UTF-8) it was cut down to.
namespace toolkit {
struct FolderFace {
    const char* file;  // null at the table's end
    const char* catalogues;  // separated by spaces
    const char* letters;
};
inline constexpr FolderFace kFolderFaces[] = {
${rows}    {nullptr, nullptr, nullptr},
};
}  // namespace toolkit
")
# Rewritten only when it changes, so that what includes it builds again only then.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
