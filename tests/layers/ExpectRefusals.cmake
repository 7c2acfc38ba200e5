# Runs CHECK over FIXTURE: it must fail and name exactly the includes listed in EXPECTED.
execute_process(COMMAND ${CHECK} ${FIXTURE} RESULT_VARIABLE status OUTPUT_VARIABLE output)
file(READ ${EXPECTED} expected)
if(status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${CHECK} ended with ${status}, saying:\n${output}\n"
                        "It should fail, saying:\n${expected}")
endif()
