# nlohmann-json for the cross build (see mingw-w64-x86_64.cmake): the build
# machine's headers through a folder that holds nothing but them, so that no
# other header of /usr/include can shadow one of MinGW's.
find_path(VANTOR_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT VANTOR_NLOHMANN_JSON_INCLUDE)
  set(nlohmann_json_FOUND FALSE)
  set(nlohmann_json_NOT_FOUND_MESSAGE "nlohmann/json.hpp not found (Debian: nlohmann-json3-dev)")
  return()
endif()
set(nlohmann_json_VERSION 3)
set(include_dir ${CMAKE_BINARY_DIR}/nlohmann_json-include)
if(NOT EXISTS ${include_dir}/nlohmann)
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${VANTOR_NLOHMANN_JSON_INCLUDE}/nlohmann ${include_dir}/nlohmann SYMBOLIC)
endif()
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${include_dir})
endif()
