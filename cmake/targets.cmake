set(TAVIO_STANDARD_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map>
    <unordered_set> <variant> <vector> <fmt/format.h>)

# Adds every folder directly below the current one that has a CMakeLists.txt.
function(tavio_add_folders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# The sources below the current folder, except main.cpp and folders that are targets of their own.
function(tavio_find_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(REMOVE_ITEM sources main.cpp)
  file(GLOB lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tavio_library(NAME [USES targets...] [LINKS targets...] [PRECOMPILE headers...])
#
# Makes tavio_NAME from the sources below the current folder. USES are passed on to
# its users; LINKS are its own. It is an object library whose objects reach every program above it,
# since a component that only scene files name would be dropped from an archive.
function(tavio_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS;PRECOMPILE")
  tavio_find_sources(sources)

  set(target tavio_${name})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
  target_sources(${target} INTERFACE
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${target}>>)
  target_precompile_headers(${target} PRIVATE ${TAVIO_STANDARD_HEADERS} ${arg_PRECOMPILE})
endfunction()

# tavio_tests(NAME USES targets... [ENVIRONMENT VAR=value])
#
# Makes the test program NAME_tests from the sources below the current folder; its tests run with
# ENVIRONMENT.
function(tavio_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;ENVIRONMENT")
  tavio_find_sources(sources)

  set(target ${name}_tests)
  add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/main.cpp)
  target_link_libraries(${target} PRIVATE tavio_test_support Qt6::Widgets ${arg_USES})
  target_precompile_headers(${target} PRIVATE ${TAVIO_STANDARD_HEADERS} <gmock/gmock.h>)
  set(properties)
  if(arg_ENVIRONMENT)
    set(properties PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${target} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES ${properties})
endfunction()
