# Cross build of the Windows x64 DLL with Debian's MinGW-w64 (on MSYS2 the same names work).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${triple}-gcc gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${triple}-g++ g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${triple}-windres windres REQUIRED)
find_program(CMAKE_DLLTOOL NAMES ${triple}-dlltool dlltool REQUIRED)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
