# Fails unless FILE holds one line: the record EXPECTED.
if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "no record file ${FILE}")
endif()
file(READ "${FILE}" content)
if(NOT content STREQUAL "${EXPECTED}\n")
    message(FATAL_ERROR "${FILE} holds '${content}', not '${EXPECTED}' and a line break")
endif()
