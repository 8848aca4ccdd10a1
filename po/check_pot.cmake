# Extracts the sentences again and compares with the committed template, leaving
# out the line that only says when it was made.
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
  message(FATAL_ERROR "po/quenmire.pot is out of date: run `cmake --build build --target pot` and copy "
    "build/po/quenmire.pot to po/, then msgmerge --update po/<code>.po po/quenmire.pot")
endif()
