# Helpers that turn a source folder into a library, a test program or a fuzz target.

# pelmutto_use_common_headers(target): the standard headers that most sources include, parsed
# more often than all the rest of a source, are compiled once, by the first library, for every
# library and program of the game and its tools (they compile with the same options).
function(pelmutto_use_common_headers name)
  get_property(pch_owner GLOBAL PROPERTY PELMUTTO_COMMON_PCH)
  if(pch_owner)
    target_precompile_headers(${name} REUSE_FROM ${pch_owner})
  else()
    target_precompile_headers(${name} PRIVATE <cstdint> <cstdio> <cstdlib> <cstring> <cmath>
      <string> <vector> <algorithm> <map>)
    set_property(GLOBAL PROPERTY PELMUTTO_COMMON_PCH ${name})
  endif()
endfunction()

# pelmutto_compile_in_units(target [size]): the target's sources compile eight (or size) to a
# unit, which parses the headers they share and compiles the inline code they share once instead
# of eight times. So a name local to one source (in its anonymous namespace, or static) must not
# repeat one of another source of its folder: PELMUTTO_UNIT_SIZE=0 compiles each library's folder
# as one unit, which finds every such pair at once. GCC's warning about a type of a file's
# anonymous namespace used by a class outside it assumes that the file is a header, which in a
# unit of several sources it is not.
set(PELMUTTO_UNIT_SIZE 8 CACHE STRING "Sources compiled together in one unit (0: a whole folder)")
function(pelmutto_compile_in_units name)
  set(size ${PELMUTTO_UNIT_SIZE})
  if(ARGC GREATER 1)
    set(size ${ARGV1})
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# pelmutto_add_library(name folder deps...): every .cpp directly in the folder (not in its
# subfolders, which are libraries of their own) becomes a static library; a folder without
# sources yet gives an interface library, so that dependents link it all the same.
function(pelmutto_add_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    pelmutto_compile_in_units(${name})
    # A library that links nothing (the dialog templates) compiles without the definitions of
    # SDL's flags, which the common headers are compiled with, and parses them itself.
    if(ARGN)
      pelmutto_use_common_headers(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# pelmutto_add_shared_objects(name source deps...): a source that several programs link,
# compiled once for all of them; the programs take $<TARGET_OBJECTS:name>, and a folder of tests
# that holds the source leaves it to them.
function(pelmutto_add_shared_objects name source)
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  pelmutto_use_common_headers(${name})
  set_property(GLOBAL APPEND PROPERTY PELMUTTO_SHARED_SOURCES ${source})
endfunction()

# pelmutto_add_test_folder(name folder deps...): every .cpp in the folder becomes one GoogleTest
# program whose cases CTest lists one by one.
function(pelmutto_add_test_folder name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  get_property(shared GLOBAL PROPERTY PELMUTTO_SHARED_SOURCES)
  if(sources AND shared)
    list(REMOVE_ITEM sources ${shared})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} pelmutto_testsupport GTest::gtest_main)
  # GoogleTest's header is the largest part of every test source: compiled once, by the first
  # test program, for all of them (they compile with the same options).
  get_property(pch_owner GLOBAL PROPERTY PELMUTTO_TEST_PCH)
  if(pch_owner)
    target_precompile_headers(${name} REUSE_FROM ${pch_owner})
  else()
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
    set_property(GLOBAL PROPERTY PELMUTTO_TEST_PCH ${name})
  endif()
  # The test sources compile eight to a unit as the libraries' do (alike files, such as the
  # mini-game program tests, keep their local names in a namespace named after the file).
  pelmutto_compile_in_units(${name} 8)
  if(PELMUTTO_SANITIZE)
    # A test's own code runs once and briefly, while its long bodies of checks took longer to
    # optimise than to run; the code under test keeps the build's optimisation.
    target_compile_options(${name} PRIVATE -O0)
  endif()
  # A sanitized test program on a busy machine can take longer to list its cases than the
  # default five seconds.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PELMUTTO_VIDEO=headless;PELMUTTO_AUDIO=headless")
endfunction()

# pelmutto_add_fuzz_target(name source deps...): with PELMUTTO_FUZZ and clang, a libFuzzer
# program; otherwise a plain program that runs the same entry point over the files it is given,
# which the tests use to replay the seed corpus and every crash kept as a regression.
# The two sources that every fuzz target shares compile once, for all of them.
function(pelmutto_add_fuzz_target name source)
  if(NOT TARGET pelmutto_fuzz_folder)
    add_library(pelmutto_fuzz_folder OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_folder.cpp)
    add_library(pelmutto_fuzz_replay OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
  endif()
  add_executable(${name} ${source} $<TARGET_OBJECTS:pelmutto_fuzz_folder>)
  target_link_libraries(${name} PRIVATE ${ARGN})
  if(PELMUTTO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:pelmutto_fuzz_replay>)
  endif()
endfunction()
