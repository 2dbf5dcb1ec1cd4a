# Configures the layering fixture with FIXTURE_LINK in BUILD_DIR. With EXPECTED_ERROR empty the
# configuration must succeed; otherwise it must fail with that text in its output.
execute_process(
    COMMAND ${CMAKE_COMMAND} --fresh -S ${FIXTURE_DIR} -B ${BUILD_DIR} -DFIXTURE_LINK=${FIXTURE_LINK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(EXPECTED_ERROR STREQUAL "")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The fixture should configure, but:\n${output}")
    endif()
else()
    string(FIND "${output}" "${EXPECTED_ERROR}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "Expected a failure showing \"${EXPECTED_ERROR}\", got:\n${output}")
    endif()
endif()
