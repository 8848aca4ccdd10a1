# quenmire-sim --verify-replay on the stored replays, and on files it must refuse.
# cmake -DSIM=path/to/quenmire-sim -DREPLAYS=folder -DSCRATCH=folder -P check_verify_replay.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

# status; a pattern stdout must match; one stderr must match ("" = empty)
function(expect status out_pattern err_pattern)
  execute_process(COMMAND ${SIM} --verify-replay ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(what "quenmire-sim --verify-replay ${ARGN}")
  if(NOT got STREQUAL status)
    message(SEND_ERROR "${what}: exit status ${got}, expected ${status}\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(NOT out MATCHES "${out_pattern}")
    message(SEND_ERROR "${what}: stdout does not match '${out_pattern}':\n${out}")
  endif()
  if(err_pattern STREQUAL "" AND NOT err STREQUAL "")
    message(SEND_ERROR "${what}: stderr should be empty, holds:\n${err}")
  elseif(NOT err MATCHES "${err_pattern}")
    message(SEND_ERROR "${what}: stderr does not match '${err_pattern}':\n${err}")
  endif()
endfunction()

# Every stored replay, one line each.
file(GLOB stored ${REPLAYS}/*.qmr)
list(LENGTH stored count)
if(count LESS 10)
  message(SEND_ERROR "only ${count} stored replays in ${REPLAYS}")
endif()
expect(0 "stage5-d3-seed6-lost.qmr: ok\n$" "" ${stored})

# Refused: the run ends at the first bad file, naming it and why, after the good ones before it.
file(WRITE ${SCRATCH}/empty.qmr "")
file(WRITE ${SCRATCH}/text.qmr "not a replay at all\n")
list(GET stored 0 first)
expect(1 "^[^\n]*: ok\n$" "empty.qmr: refused: truncated: the file ends inside the header\n$" ${first} ${SCRATCH}/empty.qmr
  ${SCRATCH}/text.qmr)
expect(1 "^$" "text.qmr: refused: not a replay: the file does not start with QMRP" ${SCRATCH}/text.qmr)
expect(1 "^$" "missing.qmr: refused: cannot open" ${SCRATCH}/missing.qmr)
