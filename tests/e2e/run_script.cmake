# Runs one e2e script in a fresh working directory and compares its output with the golden file.
# Variables: DRIVER, SCRIPT, EXPECTED, SETTINGS (optional input finvw.000), OPTIONS (optional
# options file the run starts with), OPTIONS_EXPECTED (optional: what the options file must
# hold after the run), WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(EXISTS ${SETTINGS})
    file(COPY_FILE ${SETTINGS} ${WORK}/finvw.000)
endif()
# The options file lives in a folder of the run's own, never the developer's.
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(options_file ${WORK}/config/finvista/finvista.conf)
if(EXISTS ${OPTIONS})
    file(MAKE_DIRECTORY ${WORK}/config/finvista)
    file(COPY_FILE ${OPTIONS} ${options_file})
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
    if(EXISTS ${OPTIONS_EXPECTED} AND EXISTS ${options_file})
        file(COPY_FILE ${options_file} ${OPTIONS_EXPECTED})
    endif()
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

if(EXISTS ${OPTIONS_EXPECTED})
    if(NOT EXISTS ${options_file})
        message(FATAL_ERROR "the run left no options file; ${OPTIONS_EXPECTED} expects one")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OPTIONS_EXPECTED} ${options_file}
        RESULT_VARIABLE options_differ)
    if(NOT options_differ EQUAL 0)
        execute_process(COMMAND diff -u ${OPTIONS_EXPECTED} ${options_file}
            OUTPUT_VARIABLE difference)
        message(FATAL_ERROR "the options file differs from ${OPTIONS_EXPECTED}:\n${difference}")
    endif()
elseif(EXISTS ${options_file} AND NOT EXISTS ${OPTIONS})
    message(FATAL_ERROR "the run wrote an options file, which no ${OPTIONS_EXPECTED} expects")
endif()
