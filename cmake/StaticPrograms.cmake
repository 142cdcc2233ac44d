# The smallest programs on a static Qt (the shipped folder's and Setup.exe):
# code for size, one optimisation over the program and Qt together, every
# function and datum in a section of its own and those unused dropped at the
# link. The build adds what its system's link needs beside.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -Wl,-O1)
# Qt's static libraries, its plugins' and the libraries they bundle or link
# name each other in both directions: the linker searches them as one group.
set(CMAKE_CXX_LINK_EXECUTABLE "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> \
-Wl,--start-group <LINK_LIBRARIES> -Wl,--end-group")
