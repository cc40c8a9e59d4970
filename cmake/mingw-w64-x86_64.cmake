# Cross-builds the Windows binaries (64-bit) with Debian's MinGW-w64:
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Programs built here run under Wine, which becomes the emulator of the
# tree's tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VANTOR_MINGW_TRIPLE x86_64-w64-mingw32)

# The posix thread model first: its libstdc++ has std::thread and std::mutex.
find_program(CMAKE_CXX_COMPILER NAMES ${VANTOR_MINGW_TRIPLE}-g++-posix ${VANTOR_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${VANTOR_MINGW_TRIPLE}-gcc-posix ${VANTOR_MINGW_TRIPLE}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${VANTOR_MINGW_TRIPLE}-windres)
find_program(VANTOR_MINGW_OBJDUMP NAMES ${VANTOR_MINGW_TRIPLE}-objdump)

# Every program and module has MinGW's C++ runtime and libgcc linked in, so
# that it needs no DLL beyond the system's own (libstdc++-6.dll and its kin
# are on no Windows machine).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_FIND_ROOT_PATH /usr/${VANTOR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# nlohmann-json is header-only but installed for the build machine, under
# /usr/include, which must never reach the cross compiler's search path; this
# config hands over its headers alone.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/windows)

# Debian's wine64 package has no wrapper on PATH: its loader is in /usr/lib/wine.
find_program(VANTOR_WINE NAMES wine64 wine
  PATHS /usr/lib/wine /usr/lib64/wine /usr/lib/x86_64-linux-gnu/wine /opt/wine-stable/bin
  NO_CMAKE_FIND_ROOT_PATH)
if(VANTOR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTOR_WINE})
endif()
