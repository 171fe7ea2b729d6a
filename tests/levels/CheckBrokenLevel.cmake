# Writes SOURCE with the one line that holds FIND replaced by REPLACEMENT to
# BROKEN, runs `SIM --check-level BROKEN` and expects a refusal that names
# BROKEN with that line's number and says PHRASE.
file(READ "${SOURCE}" text)
string(FIND "${text}" "${FIND}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "\"${FIND}\" is not in ${SOURCE}: the fixture no longer fits chapter 1")
endif()
string(SUBSTRING "${text}" 0 ${at} before)
string(FIND "${before}" "\n" start REVERSE)
math(EXPR start "${start} + 1")
string(SUBSTRING "${text}" ${start} -1 rest)
string(FIND "${rest}" "\n" length)
string(SUBSTRING "${text}" 0 ${start} head)
math(EXPR tail_at "${start} + ${length}")
string(SUBSTRING "${text}" ${tail_at} -1 tail)
file(WRITE "${BROKEN}" "${head}${REPLACEMENT}${tail}")

string(REGEX MATCHALL "\n" newlines "${head}")
list(LENGTH newlines line)
math(EXPR line "${line} + 1")

execute_process(COMMAND "${SIM}" --check-level "${BROKEN}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "--check-level passed the broken file (line ${line}: ${REPLACEMENT})")
endif()
string(FIND "${err}" "${BROKEN}:${line}: " named)
string(FIND "${err}" "${PHRASE}" said)
if(named EQUAL -1 OR said EQUAL -1)
  message(FATAL_ERROR "expected a fault at ${BROKEN}:${line} that says \"${PHRASE}\"")
endif()
