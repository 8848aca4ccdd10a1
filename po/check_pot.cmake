# Extracts the sentences again and compares with the committed template, leaving
# out the line that only says when it was made. REFRESH says how to bring it up to date.
execute_process(COMMAND ${XGETTEXT} ${ARGS} -o ${FRESH} ${SOURCES} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xgettext failed")
endif()
foreach(which COMMITTED FRESH)
  file(STRINGS ${${which}} lines)
  list(FILTER lines EXCLUDE REGEX "^\"POT-Creation-Date:")
  string(JOIN "\n" ${which}_TEXT ${lines})
endforeach()
if(NOT COMMITTED_TEXT STREQUAL FRESH_TEXT)
  message(FATAL_ERROR "${COMMITTED} is out of date: ${REFRESH}")
endif()
