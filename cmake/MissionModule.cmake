# add_mission_module(<Module> SOURCES <files>... [LIBRARY])
# Builds the plug-in <Module> (build/modules/<Module>.so, or .dll on Windows)
# from its sources, the module exports and the static runtime (and the
# behaviour library with LIBRARY). It exports init and getCharacterInterface
# and nothing else.
set(VANTOR_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)
set_property(GLOBAL PROPERTY VANTOR_MODULES "")

function(add_mission_module name)
  cmake_parse_arguments(ARG "LIBRARY" "" "SOURCES" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/runtime/src/exports.cpp)
  target_link_libraries(${name} PRIVATE runtime)
  if(ARG_LIBRARY)
    target_link_libraries(${name} PRIVATE library)
  endif()
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${VANTOR_MODULE_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${VANTOR_MODULE_DIR})
  if(WIN32)
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++)
  else()
    # Template code of the standard library would otherwise be exported too.
    target_link_options(${name} PRIVATE
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map -Wl,--no-undefined)
  endif()
  set_property(GLOBAL APPEND PROPERTY VANTOR_MODULES ${name})
endfunction()
