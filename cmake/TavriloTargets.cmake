# One helper per target kind. Our own targets get C++20 without extensions and warnings as errors;
# third-party headers come in through imported targets, which CMake marks as system headers.

set(TAVRILO_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)

include(TavriloBuildSpeed)

function(_tavrilo_common target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE ${TAVRILO_WARNINGS})
    _tavrilo_build_speed(${target})
endfunction()

# tavrilo_add_library(<name> ALIAS <Ns::Name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
function(tavrilo_add_library name)
    cmake_parse_arguments(ARG "" "ALIAS" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    _tavrilo_common(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    if(ARG_ALIAS)
        add_library(${ARG_ALIAS} ALIAS ${name})
    endif()
endfunction()

# tavrilo_add_executable(<name> SOURCES ... [DEPS ...])
function(tavrilo_add_executable name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    _tavrilo_common(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# tavrilo_add_test(<name> SOURCES ... [DEPS ...] [WRAPPER cmd...] [TEST_PROPERTIES ...] [NO_PCH]): one
# GoogleTest executable, its cases discovered by ctest. Discovery runs before each test (PRE_TEST) so that
# cross builds discover through the emulator at test time. WRAPPER runs discovery and tests through a
# command (for example a virtual display); TEST_PROPERTIES are added to every discovered case. NO_PCH
# leaves out the shared precompiled GoogleTest header, for a program whose dependencies bring compile flags
# of their own.
function(tavrilo_add_test name)
    cmake_parse_arguments(ARG "NO_PCH" "" "SOURCES;DEPS;WRAPPER;TEST_PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    _tavrilo_common(${name})
    # Test files repeat small file-local names (frame times, fixtures' helpers) by design: each compiles
    # alone, and the shared precompiled header carries the cost they share.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    if(CMAKE_CROSSCOMPILING)
        target_compile_definitions(${name} PRIVATE TAVRILO_TESTS_UNDER_EMULATOR=1)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(NOT ARG_NO_PCH)
        _tavrilo_test_pch(${name})
    endif()
    if(ARG_WRAPPER)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${ARG_WRAPPER}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "TAVRILO_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${ARG_TEST_PROPERTIES})
endfunction()

# tavrilo_add_bench(<name> SOURCES ... [DEPS ...]): a benchmark program. No test runs it, so the default
# build leaves it out; the tavrilo_benchmarks target (`cmake --build --preset bench`) builds them all.
function(tavrilo_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    if(NOT TARGET tavrilo_benchmarks)
        add_custom_target(tavrilo_benchmarks)
    endif()
    add_dependencies(tavrilo_benchmarks ${name})
    _tavrilo_common(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
