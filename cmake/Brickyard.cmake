# Shared build helpers. Every library is one source folder, globbed, so that
# adding a class never needs an edit here.

function(brickyard_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  # GCC 12 warns of overlapping copies inside libstdc++'s string assignment when it optimises
  # (a false positive of that compiler); Debug builds keep the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
  endif()
  if(BRICKYARD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Each test program links the whole game (statically in Release, see BRICKYARD_LIBRARY_KIND).
# Debug information stays in the objects' .dwo files (-gsplit-dwarf), so a Debug link reads only
# code, line tables and name indexes; the linker frees its input as it goes. Compiles and links
# run in pools sized from the memory free at configure time, so that a parallel build stays well
# inside the machine's memory (a compile of a test file peaks near 2.2 GB in Debug with
# sanitizers and 1.3 GB in Release; a Debug link near 2.1 GB).
add_compile_options($<$<CONFIG:Debug>:-gsplit-dwarf>)
add_link_options($<$<CONFIG:Debug>:-Wl,--no-keep-memory>)
cmake_host_system_information(RESULT brickyard_free_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT brickyard_cores QUERY NUMBER_OF_LOGICAL_CORES)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(brickyard_compile_mb 3000)
else()
  set(brickyard_compile_mb 1600)
endif()
math(EXPR brickyard_compile_jobs "${brickyard_free_mb} / ${brickyard_compile_mb}")
math(EXPR brickyard_core_jobs "${brickyard_cores} + 2")
if(brickyard_compile_jobs GREATER brickyard_core_jobs)
  set(brickyard_compile_jobs ${brickyard_core_jobs})
elseif(brickyard_compile_jobs LESS 1)
  set(brickyard_compile_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS brickyard_compile=${brickyard_compile_jobs} brickyard_link=1)
set(CMAKE_JOB_POOL_COMPILE brickyard_compile)
set(CMAKE_JOB_POOL_LINK brickyard_link)

if(BRICKYARD_SYNTAX_ONLY)
  add_compile_options(-fsyntax-only)
endif()

if(BRICKYARD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debug builds link the libraries as shared objects: with sanitizers each program that held the
# whole game statically took 0.6 to 1 GB of disk (45 programs, 27 GB), now the game is on disk once.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(BRICKYARD_LIBRARY_KIND SHARED)
else()
  set(BRICKYARD_LIBRARY_KIND STATIC)
endif()

# brickyard_library(<name> <folder> [DEPS <targets...>])
# A library of every .cpp under <folder> (recursively), of BRICKYARD_LIBRARY_KIND. The repository
# root is the include root: code includes "engine/core/GameObject.h".
function(brickyard_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${name} ${BRICKYARD_LIBRARY_KIND} ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_include_directories(${name} PUBLIC "${BRICKYARD_GENERATED_DIR}")
    brickyard_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_include_directories(${name} INTERFACE "${BRICKYARD_GENERATED_DIR}")
  endif()
endfunction()

# brickyard_tests(<name> <folder> [DEPS <targets...>] [LABELS <labels...>] [TIMEOUT <seconds>])
# One GoogleTest executable of every .cpp under <folder>, registered with ctest; each test may run
# TIMEOUT seconds (300 unless given).
function(brickyard_tests name folder)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  brickyard_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()

# brickyard_bench(<name> <source> [DEPS <targets...>]) : a Google Benchmark program, not run by ctest.
function(brickyard_bench name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT BRICKYARD_BENCH)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  brickyard_warnings(${name})
endfunction()
