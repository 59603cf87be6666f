# Faster builds: each library compiles the sources of one folder as one translation unit (a unity
# build), and every target has the heavy headers precompiled. Both can be turned off to find a fault they hide:
#   cmake --preset default -DBB_UNITY_BUILD=OFF -DBB_PRECOMPILED_HEADERS=OFF
option(BB_UNITY_BUILD "Compile the sources of each folder of a target together" ON)
option(BB_PRECOMPILED_HEADERS "Precompile the standard library, nlohmann-json and GoogleTest" ON)

# Sources that cannot share a translation unit with the rest of their folder (their names clash
# with a neighbour's), by path from the top of the repository. They are compiled on their own.
set(BB_UNITY_EXCLUDED
    bench/game/combat_bench.cpp
    engine/physics/shapes.cpp
    tests/app/board_screenshot_test.cpp
    tests/app/monkey_test.cpp
    tests/engine/events/owned_event_test.cpp
    tests/game/config/config_content_test.cpp)

# The headers nearly every file includes, or that cost the most to parse.
set(BB_PCH_LIBRARY
    <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <nlohmann/json.hpp>)
set(BB_PCH_TEST ${BB_PCH_LIBRARY} <gtest/gtest.h> <gmock/gmock.h>)

# With optimisation, GCC's tracking of where each variable lives for the debugger costs a third of
# the time of the larger files (the tests' long test bodies most); without it the debugger still
# sees every variable, only less often at the exact instruction.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-fno-var-tracking-assignments>)
endif()

# One set of precompiled headers of each kind for every target of the build: made by a target of
# its own with the flags of those that use it (a difference the compiler cares about fails the
# build, as -Winvalid-pch is an error). Made by the first target that asks for them.
function(bb_pch_provider kind)
  set(provider bb_pch_${kind})
  if(TARGET ${provider})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/${provider}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Only builds the precompiled headers.\n")
  endif()
  add_library(${provider} OBJECT ${source})
  target_link_libraries(${provider} PRIVATE nlohmann_json::nlohmann_json)
  if(kind STREQUAL "TEST")
    target_link_libraries(${provider} PRIVATE GTest::gtest GTest::gmock)
    target_compile_options(${provider} PRIVATE $<$<CONFIG:Debug>:-O0>
                                               $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  endif()
  if(BB_UNITY_BUILD AND kind STREQUAL "LIBRARY" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${provider} PRIVATE -Wno-subobject-linkage)
  endif()
  target_precompile_headers(${provider} PRIVATE ${BB_PCH_${kind}})
endfunction()

# bb_fast_build(TARGET LIBRARY|TEST): a unity build by folder and the matching precompiled
# headers. TEST adds GoogleTest's and compiles the tests' own code with less optimisation than
# the code under test (none in Debug, where the asan preset still optimises the code under test
# a little): their long test bodies, run once, take half the time to compile that way.
function(bb_fast_build target kind)
  if(kind STREQUAL "TEST")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>
                                             $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  endif()
  if(BB_PRECOMPILED_HEADERS)
    bb_pch_provider(${kind})
    target_precompile_headers(${target} REUSE_FROM bb_pch_${kind})
  endif()
  # Tests build by folder too (their objects were two thirds of a sanitizer build); the few whose
  # file-scope helper names clash with a neighbour's are in BB_UNITY_EXCLUDED.
  if(NOT BB_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC warns about a type with linkage that uses a file's unnamed namespace when the type is
    # not in the main file, meaning a header. Inside a unity file every source is "not the main
    # file", so the warning fires for every test fixture.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
    if(rel IN_LIST BB_UNITY_EXCLUDED)
      continue()
    endif()
    get_filename_component(folder ${rel} DIRECTORY)
    # The group is named for the folder, so a build error inside it points there.
    string(MAKE_C_IDENTIFIER "${folder}" group)
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()
