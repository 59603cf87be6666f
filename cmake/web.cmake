# WebAssembly builds (emscripten). Included by the top-level CMakeLists.txt instead of the native
# package lookups: the emscripten toolchain confines find_package to its own sysroot, so the
# host's header-only libraries and GoogleTest are brought in by hand here.

# nlohmann-json is header-only. Only its own folder goes on the include path: putting all of
# /usr/include there would let host headers shadow emscripten's libc.
find_path(BB_NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH)
if(NOT BB_NLOHMANN_JSON_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install Debian's nlohmann-json3-dev")
endif()
set(BB_WEB_INCLUDE_DIR ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${BB_WEB_INCLUDE_DIR})
file(CREATE_LINK ${BB_NLOHMANN_JSON_DIR}/nlohmann ${BB_WEB_INCLUDE_DIR}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
# SYSTEM: the library's own warnings must not trip -Werror.
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                      ${BB_WEB_INCLUDE_DIR} INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${BB_WEB_INCLUDE_DIR})

# The toolchain's libc++ only has <experimental/coroutine>, which clang 14 flags as deprecated in
# every file that writes a coroutine; engine/routines/coroutine.hpp already picks the right one.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Bad content is reported by exception (file, field, expectation); emscripten ignores exceptions
# unless asked, which would turn that message into an abort. WebAssembly's own exceptions, not
# emscripten's JavaScript emulation: that one wraps every call that may throw in a call out to
# JavaScript and back, a fifth of the code.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The page's build (the Release one) goes over a phone's connection: built for size. emscripten's
# -Oz also turns off inlining of everything not declared inline; inlining what the size
# optimiser judges worth it makes the page 9.8 KB of brotli smaller. Not optimised across the
# whole program: with inlining on, that passes the wasm unit tests but makes the page larger
# (+1.6 KB of brotli, though 13 KB smaller uncompressed); with -Oz's own setting the result
# crashes in libc++'s file streams (a program that writes a file through a temporary
# std::ofstream and reads it back dies with "null function or function signature mismatch",
# which is how the wasm unit tests failed under -flto).
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(CMAKE_CXX_FLAGS_RELEASE "-Oz -finline-functions -DNDEBUG")
endif()
# Float-to-int conversions that saturate instead of trapping, and sign extension, as single
# instructions rather than guarded sequences: every browser with WebAssembly exceptions has them.
add_compile_options(-mnontrapping-fptoint -msign-ext)
add_link_options(-mnontrapping-fptoint -msign-ext)

# Test sources that need real processes (fork/spawn/kill) or special files (FIFOs, devices) and
# so cannot run as WebAssembly. Paths are relative to tests/.
set(BB_WEB_EXCLUDED_TEST_SOURCES
    engine/storage/prefs_kill_test.cpp
    engine/storage/prefs_special_files_test.cpp
    engine/storage/data_dir_lock_test.cpp
    engine/services/url_opener_test.cpp)
# Test folders whose own CMakeLists.txt only builds such helper processes.
set(BB_WEB_EXCLUDED_TEST_DIRS engine/storage)

# GoogleTest from Debian's source package, built with the emscripten compiler. No pthreads:
# the wasm build is single-threaded.
function(bb_web_add_googletest)
  set(source_dir /usr/src/googletest)
  if(NOT EXISTS ${source_dir}/CMakeLists.txt)
    message(FATAL_ERROR "${source_dir} not found: install Debian's googletest package")
  endif()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${source_dir} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # It defines the GTest:: names itself. Its sources are not built with the project's warning
  # flags in mind.
  foreach(lib gtest gtest_main gmock gmock_main)
    target_compile_options(${lib} PRIVATE -Wno-error)
  endforeach()
endfunction()

# Drops the excluded test sources from a list of absolute paths under tests/.
function(bb_web_filter_test_sources list_var tests_dir)
  set(kept ${${list_var}})
  foreach(rel ${BB_WEB_EXCLUDED_TEST_SOURCES})
    list(REMOVE_ITEM kept ${tests_dir}/${rel})
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

# A test executable that runs under Node.js (`node --no-experimental-fetch x.js`).
function(bb_web_node_executable target)
  # NODERAWFS: the tests read the repo's content folder and make scratch folders on disk.
  set(env_js ${PROJECT_SOURCE_DIR}/cmake/node_test_env.js)
  target_link_libraries(${target} PRIVATE engine_posix_files)
  # -O1 last: the link's own optimisation of a test program took half a minute and made it run
  # no faster; its code is still compiled as the build type says.
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
                      -sEXIT_RUNTIME=1 -sNODERAWFS=1 --pre-js ${env_js} -O1)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${env_js})
endfunction()

# Node 20's built-in fetch makes emscripten's loader try to fetch the .wasm over the network
# instead of reading it from disk, so every run (ctest, test discovery) turns it off.
find_program(BB_NODE_EXECUTABLE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BB_NODE_EXECUTABLE} --no-experimental-fetch)
