# add_mission_module(<Module> SOURCES <files>... [LIBRARY])
# Builds the plug-in <Module> (build/modules/<Module>.so, or .dll on Windows)
# from its sources, the module exports and the static runtime (and the
# behaviour library with LIBRARY). It exports init and getCharacterInterface
# and nothing else. The sources and the exports are compiled once, into the
# object library <Module>_objects, which the module, its fuzz targets and its tests all link
# (it carries the module's folder as an include directory).
set(VANTOR_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)
set_property(GLOBAL PROPERTY VANTOR_MODULES "")

function(add_mission_module name)
  cmake_parse_arguments(ARG "LIBRARY" "" "SOURCES" ${ARGN})
  add_library(${name}_objects OBJECT ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/runtime/src/exports.cpp)
  target_include_directories(${name}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_objects PUBLIC runtime)
  if(ARG_LIBRARY)
    target_link_libraries(${name}_objects PUBLIC library)
  endif()
  add_library(${name} MODULE)
  target_link_libraries(${name} PRIVATE ${name}_objects)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${VANTOR_MODULE_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${VANTOR_MODULE_DIR})
  if(WIN32)
    # MinGW's C++ runtime and libgcc go into the DLL, so that it needs
    # nothing beyond the system's own DLLs. Only the two names marked for export in
    # exports.cpp are exported: with none marked, the linker would export
    # every symbol instead, so that fallback is switched off.
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++ -Wl,--exclude-all-symbols)
  else()
    # Template code of the standard library would otherwise be exported too.
    target_link_options(${name} PRIVATE
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map -Wl,--no-undefined)
  endif()
  set_property(GLOBAL APPEND PROPERTY VANTOR_MODULES ${name})
endfunction()

# The cross-built tree cannot build the GoogleTest suites of tests/, so it
# gets the Windows checks of tests/windows instead (export tables, traces
# under Wine); they take in every module of the project once all are known.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  if(VANTOR_BUILD_TESTS)
    message(STATUS "Cross-building for Windows: the GoogleTest suites are native only (VANTOR_BUILD_TESTS off)")
    set(VANTOR_BUILD_TESTS OFF)
  endif()
  option(VANTOR_WINDOWS_CHECKS "Add the Windows checks (tests/windows) to the cross-built tree" ON)
  if(VANTOR_WINDOWS_CHECKS)
    enable_testing()
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/windows ${CMAKE_BINARY_DIR}/tests/windows)
  endif()
endif()
