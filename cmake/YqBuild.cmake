# Project-wide compile options and the helpers that register tests, fuzz targets and benchmarks.

add_library(yq_options INTERFACE)
add_library(yq::options ALIAS yq_options)
target_compile_options(yq_options INTERFACE -Wall -Wextra $<$<BOOL:${YQ_WERROR}>:-Werror>)
# Debug sections compressed at link time: the test executables are a third of
# their size, which the many build folders of a developer machine and CI feel.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" YQ_LINKER_COMPRESSES_DEBUG)
if(YQ_LINKER_COMPRESSES_DEBUG)
  target_link_options(yq_options INTERFACE -Wl,--compress-debug-sections=zlib)
endif()
if(YQ_SANITIZE)
  target_compile_options(yq_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(yq_options INTERFACE -fsanitize=address,undefined)
endif()
if(YQ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "YQ_FUZZ needs clang")
  endif()
  # Coverage feedback from every library, not only the fuzz entry points.
  target_compile_options(yq_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# yq_library(<target> <alias> SOURCES ... [LIBS ...] [PUBLIC_LIBS ...])
# A library target with root-relative includes and the project's options.
function(yq_library target alias)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${target} ${A_SOURCES})
  add_library(${alias} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC yq::options ${A_PUBLIC_LIBS} PRIVATE ${A_LIBS})
endfunction()

# yq_program(<target> SOURCES ... LIBS ...)
# A program of the suite; installed into the one bin folder.
function(yq_program target)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  target_link_libraries(${target} PRIVATE yq::options ${A_LIBS})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# yq_add_test(<target> SOURCES ... LIBS ...)
# One GoogleTest executable per library; CTest lists each case.
function(yq_add_test target)
  if(NOT YQ_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${target} ${A_SOURCES})
  target_link_libraries(${target} PRIVATE yq::options ${A_LIBS} GTest::gmock GTest::gtest_main)
  if(A_PROPERTIES)
    set(properties PROPERTIES ${A_PROPERTIES})
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${target}_TESTS
    ${properties})
  # gtest_discover_tests hands its PROPERTIES on as a flat list, which splits an
  # ENVIRONMENT of several variables into one variable and stray values; so the
  # environment is set by a file that CTest reads after the discovered tests.
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${env_file}
    "foreach(test IN LISTS ${target}_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT\n"
    "    \"QT_QPA_PLATFORM=offscreen;YQ_BIN_DIR=${CMAKE_BINARY_DIR}/bin;YQ_SOURCE_DIR=${PROJECT_SOURCE_DIR}\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()

# yq_add_fuzz(<X> LIBS ... [SEEDS <Y>])
# <X>Fuzz.cpp in fuzz/ holds LLVMFuzzerTestOneInput. Built with clang and
# YQ_FUZZ the target <X>Fuzz is a libFuzzer program; otherwise a small replay
# main runs its seed corpus as a plain test. The seed writer <X>FuzzSeeds, from
# <X>FuzzSeeds.cpp, writes the corpus with the project's writers into the
# folder given as its argument; targets that share one name it with SEEDS <Y>
# (<Y>FuzzSeeds from <Y>FuzzSeeds.cpp).
function(yq_add_fuzz stem)
  cmake_parse_arguments(A "" "SEEDS" "LIBS" ${ARGN})
  set(name ${stem}Fuzz)
  if(A_SEEDS)
    set(seeds ${A_SEEDS}FuzzSeeds)
  else()
    set(seeds ${name}Seeds)
  endif()
  set(seeds_dir ${CMAKE_BINARY_DIR}/fuzz-seeds/${name})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/fuzz/${name}.cpp)
  target_link_libraries(${name} PRIVATE yq::options ${A_LIBS})
  if(YQ_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  endif()
  set_property(GLOBAL APPEND PROPERTY YQ_FUZZ_TARGETS ${name})
  if(NOT TARGET ${seeds})
    add_executable(${seeds} ${PROJECT_SOURCE_DIR}/fuzz/${seeds}.cpp)
    target_link_libraries(${seeds} PRIVATE yq::options ${A_LIBS})
  endif()
  if(YQ_BUILD_TESTS)
    add_test(NAME ${name}.seeds COMMAND ${seeds} ${seeds_dir})
    set_tests_properties(${name}.seeds PROPERTIES FIXTURES_SETUP ${name}_seeds)
    if(YQ_FUZZ)
      add_test(NAME ${name}.replay COMMAND ${name} -runs=0 ${seeds_dir})
    else()
      add_test(NAME ${name}.replay COMMAND ${name} ${seeds_dir})
    endif()
    set_tests_properties(${name}.replay PROPERTIES FIXTURES_REQUIRED ${name}_seeds)
  endif()
endfunction()

# yq_add_bench(<X> LIBS ...)
# The Google Benchmark program <X>Bench from bench/<X>Bench.cpp; it never runs with the unit tests.
function(yq_add_bench stem)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  set(target ${stem}Bench)
  add_executable(${target} ${PROJECT_SOURCE_DIR}/bench/${target}.cpp)
  target_link_libraries(${target} PRIVATE yq::options ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
