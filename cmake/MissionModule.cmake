# add_mission_module(<Module> SOURCES <files>... [LIBRARY])
# add_mission_module(<Module> OBJECTS_OF <other module>)
# Builds the plug-in <Module> (build/modules/<Module>.so, or .dll on Windows)
# from its sources, the module exports and the static runtime (and the
# behaviour library with LIBRARY). It exports init and getCharacterInterface
# and nothing else. The sources are compiled once, into the object library
# <Module>_objects, which the module, its fuzz targets and its tests all link
# (it carries the module's folder as an include directory). The exports are
# the same in every module: they are compiled once for all modules, and come
# with <Module>_objects to whatever links it.
set(VANTOR_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)
set_property(GLOBAL PROPERTY VANTOR_MODULES "")

# vantor_modules(<variable> [DISTINCT] [WITH_TEST_MODULE]): the mission
# modules (missions/ and quickmission/) in the order they were added; with
# DISTINCT not those delivered with another one's objects; WITH_TEST_MODULE
# adds the test module of tests/testmodule.
function(vantor_modules variable)
  cmake_parse_arguments(ARG "DISTINCT;WITH_TEST_MODULE" "" "" ${ARGN})
  set(pattern "/missions/|/quickmission")
  if(ARG_WITH_TEST_MODULE)
    string(APPEND pattern "|/tests/testmodule")
  endif()
  get_property(all GLOBAL PROPERTY VANTOR_MODULES)
  set(found "")
  foreach(module IN LISTS all)
    get_target_property(dir ${module} SOURCE_DIR)
    if(NOT dir MATCHES "${pattern}")
      continue()
    endif()
    if(ARG_DISTINCT)
      get_target_property(aliased ${module}_objects ALIASED_TARGET)
      if(aliased)
        continue()
      endif()
    endif()
    list(APPEND found ${module})
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# The scenarios of examples/, each examples/<Module>.json (in any case); a
# new one makes the next build configure again.
file(GLOB VANTOR_EXAMPLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.json)

# vantor_module_example(<variable> <module>): the example the per-module
# checks run <module> on, or "" for none: its own; or, for a module delivered
# with another one's objects and without an example of its own, that one's,
# on which the same code must give the same trace.
function(vantor_module_example variable module)
  set(names ${module})
  get_target_property(objects_of ${module} VANTOR_OBJECTS_OF)
  if(objects_of)
    list(APPEND names ${objects_of})
  endif()
  foreach(name IN LISTS names)
    string(TOLOWER "${name}" name)
    foreach(example IN LISTS VANTOR_EXAMPLES)
      get_filename_component(stem ${example} NAME_WE)
      string(TOLOWER "${stem}" stem)
      if(stem STREQUAL name)
        set(${variable} ${example} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${variable} "" PARENT_SCOPE)
endfunction()

# vantor_fuzzed(<target>...): with VANTOR_FUZZ, the targets' code carries
# libFuzzer's coverage instrumentation.
function(vantor_fuzzed)
  if(NOT VANTOR_FUZZ)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()

add_library(vantor_module_exports OBJECT ${PROJECT_SOURCE_DIR}/runtime/src/exports.cpp)
target_link_libraries(vantor_module_exports PRIVATE runtime)

function(add_mission_module name)
  cmake_parse_arguments(ARG "LIBRARY" "OBJECTS_OF" "SOURCES" ${ARGN})
  # OBJECTS_OF <Module>: that module's objects delivered under another name.
  if(ARG_OBJECTS_OF)
    add_library(${name}_objects ALIAS ${ARG_OBJECTS_OF}_objects)
  else()
    add_library(${name}_objects OBJECT ${ARG_SOURCES})
    target_sources(${name}_objects INTERFACE $<TARGET_OBJECTS:vantor_module_exports>)
    target_include_directories(${name}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_objects PUBLIC runtime)
    if(ARG_LIBRARY)
      target_link_libraries(${name}_objects PUBLIC library)
    endif()
    vantor_fuzzed(${name}_objects)
  endif()
  add_library(${name} MODULE)
  target_link_libraries(${name} PRIVATE ${name}_objects)
  if(ARG_OBJECTS_OF)
    set_target_properties(${name} PROPERTIES VANTOR_OBJECTS_OF ${ARG_OBJECTS_OF})
  endif()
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
    # A Release module is as the installer delivers it: without its symbol table.
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++ -Wl,--exclude-all-symbols
      $<$<CONFIG:Release,MinSizeRel>:-s>)
  else()
    # Template code of the standard library would otherwise be exported too.
    target_link_options(${name} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map)
    # Every symbol resolved in the module itself; but clang's sanitizer
    # runtimes are the loading program's, and a sanitized module takes them
    # from there.
    if(NOT (VANTOR_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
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
