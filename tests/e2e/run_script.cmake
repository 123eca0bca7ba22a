# Runs one e2e script in a fresh working directory and compares its output with the golden file.
# Variables: DRIVER, SCRIPT, EXPECTED, SETTINGS (optional input finvw.000), WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(EXISTS ${SETTINGS})
    file(COPY_FILE ${SETTINGS} ${WORK}/finvw.000)
endif()

execute_process(COMMAND ${DRIVER} ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)

# 0: the script ran to its end; 2: it stopped at a script error, which its output shows.
string(FIND "${actual}" "{\"event\":\"error\"" error_at)
if(status EQUAL 2 AND error_at EQUAL -1)
    message(FATAL_ERROR "finvista-script stopped with status 2 but wrote no error event\n${errors}")
elseif(NOT status EQUAL 0 AND NOT status EQUAL 2)
    message(FATAL_ERROR "finvista-script failed with status ${status}\n${errors}\n${actual}")
elseif(status EQUAL 0 AND NOT error_at EQUAL -1)
    message(FATAL_ERROR "finvista-script wrote an error event but ended with status 0")
endif()

if("$ENV{FINVISTA_UPDATE_GOLDEN}" STREQUAL "1")
    file(WRITE ${EXPECTED} "${actual}")
    message(STATUS "rewrote ${EXPECTED}")
    return()
endif()

if(NOT EXISTS ${EXPECTED})
    message(FATAL_ERROR "no golden file ${EXPECTED} (FINVISTA_UPDATE_GOLDEN=1 writes it)")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    file(WRITE ${WORK}/actual.jsonl "${actual}")
    execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual.jsonl OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${difference}")
endif()
