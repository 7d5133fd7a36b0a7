# `tavrilo run --headless` with no content folder anywhere it looks: a copy of the executable in a fresh
# temporary folder, TAVRILO_CONTENT_DIR unset. The run must fail and say where a content folder is looked
# for. Run by ctest as `cmake -DTAVRILO=<executable> [-DEMULATOR=<command line>] -P RunWithoutContent.cmake`.
string(RANDOM LENGTH 12 suffix)
set(dir "/tmp/tavrilo-test-${suffix}")
file(MAKE_DIRECTORY "${dir}")
file(CREATE_LINK "${TAVRILO}" "${dir}/tavrilo" RESULT linked COPY_ON_ERROR)
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=TAVRILO_CONTENT_DIR
            ${emulator} "${dir}/tavrilo" run --headless --frames 1 --data-dir "${dir}/data"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
file(REMOVE_RECURSE "${dir}")
if(code EQUAL 0)
    message(FATAL_ERROR "the run without a content folder exited 0:\n${out}${err}")
endif()
foreach(expected "no content folder" "--content-dir" "TAVRILO_CONTENT_DIR" "content/")
    string(FIND "${err}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the run's message does not mention '${expected}':\n${err}")
    endif()
endforeach()
message(STATUS "exit ${code}: ${err}")
