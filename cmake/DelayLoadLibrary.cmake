# cmake -DNM= -DDLLTOOL= -DIMPORTS=<MinGW-w64's import library> -DOUTPUT=<lib>.a -P DelayLoadLibrary.cmake
# The delay-loading twin of an import library: the same DLL and functions
# (those with code: a datum cannot wait for its library's first call, so a
# program that takes one fails to link rather than to run).
execute_process(COMMAND ${DLLTOOL} --identify ${IMPORTS} OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} -g --defined-only ${IMPORTS} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z0-9_@?$]+" code "${symbols}")
list(TRANSFORM code REPLACE "^[0-9a-f]+ T " "")
list(REMOVE_DUPLICATES code)
list(SORT code)
list(JOIN code "\n" exports)
get_filename_component(folder ${OUTPUT} DIRECTORY)
get_filename_component(name ${OUTPUT} NAME)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT}.def "LIBRARY \"${dll}\"\nEXPORTS\n${exports}\n")
# In its folder, by its name alone: dlltool names the library's symbols after
# the path it is given.
execute_process(COMMAND ${DLLTOOL} --input-def ${name}.def --dllname ${dll} --output-delaylib ${name}
                WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
