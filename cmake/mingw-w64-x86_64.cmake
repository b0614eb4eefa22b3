# Cross build of the Windows x64 DLL with Debian's MinGW-w64 (on MSYS2 the same names work).
# Only the cross tools will do: a plain gcc would build a Linux library and call it Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
foreach(tool C_COMPILER:gcc CXX_COMPILER:g++ RC_COMPILER:windres DLLTOOL:dlltool)
  string(REPLACE ":" ";" pair ${tool})
  list(GET pair 0 variable)
  list(GET pair 1 name)
  find_program(CMAKE_${variable} NAMES ${triple}-${name})
  if(NOT CMAKE_${variable})
    message(FATAL_ERROR "${triple}-${name} not found: install the Debian package "
                        "g++-mingw-w64-x86-64 (on MSYS2: mingw-w64-x86_64-gcc).")
  endif()
endforeach()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
