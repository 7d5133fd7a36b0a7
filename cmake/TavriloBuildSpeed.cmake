# Build speed: compiler cache, unity batches and precompiled third-party headers. None of them changes
# what is built, only how long it takes; each can be turned off on its own (TAVRILO_CCACHE,
# TAVRILO_UNITY_BUILD, TAVRILO_PCH).

option(TAVRILO_CCACHE "Compile through ccache when it is installed" ON)
option(TAVRILO_UNITY_BUILD "Compile our targets in batches of sources (one translation unit per batch)" ON)
set(TAVRILO_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
option(TAVRILO_PCH "Precompile GoogleTest and GoogleMock once for all test programs" ON)

# ccache, with what it needs to share results between clones in different folders and to cache
# compilations that use a precompiled header: paths under the source tree hash relative to it, debug info
# and __FILE__ name the source tree as "." (unity batches include their sources by absolute path, and the
# working directory drops out of the hash), and the precompiled header is trusted for macros and time
# stamps. A launcher set from outside wins.
if(TAVRILO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(TAVRILO_CCACHE_PROGRAM ccache)
    if(TAVRILO_CCACHE_PROGRAM)
        set(CMAKE_CXX_COMPILER_LAUNCHER
            "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
            "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
            "${TAVRILO_CCACHE_PROGRAM}")
        set(TAVRILO_FILE_PREFIX_MAP "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
        message(STATUS "Compiling through ${TAVRILO_CCACHE_PROGRAM}")
    endif()
endif()

# Applied to each of our targets by _tavrilo_common. Inside a unity batch every source but the first is an
# included file, so GCC takes an anonymous-namespace fixture in it for one declared in a header
# (-Wsubobject-linkage); that warning stays on in builds without batches.
function(_tavrilo_build_speed target)
    if(TAVRILO_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE
                                                                   ${TAVRILO_UNITY_BATCH_SIZE})
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    if(TAVRILO_FILE_PREFIX_MAP)
        target_compile_options(${target} PRIVATE ${TAVRILO_FILE_PREFIX_MAP})
    endif()
endfunction()

# GoogleTest and GoogleMock, precompiled once per build and shared by the test programs: the first test
# program (util's) precompiles them and the others reuse its header, so they must keep its compile flags
# (GCC refuses a header built with other macros, and -Winvalid-pch makes that an error; see NO_PCH in
# tavrilo_add_test). With unity batches a precompiled header per program costs more to build than it
# saves, and so do JSON's and Bullet's for the few batches that include them.
function(_tavrilo_test_pch target)
    if(NOT TAVRILO_PCH)
        return()
    endif()
    get_property(donor GLOBAL PROPERTY TAVRILO_TEST_PCH_TARGET)
    if(donor)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    else()
        target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
        set_property(GLOBAL PROPERTY TAVRILO_TEST_PCH_TARGET ${target})
    endif()
endfunction()

# tavrilo_compile_alone(<target> <source>...): keeps sources out of the target's unity batches. For a file
# whose file-local names (an anonymous-namespace helper, a using-declaration) clash with another file's of
# the same target once the two share a batch. Paths are relative to the folder that defines the target.
function(tavrilo_compile_alone target)
    get_target_property(dir ${target} SOURCE_DIR)
    set(sources ${ARGN})
    list(TRANSFORM sources PREPEND "${dir}/")
    set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
