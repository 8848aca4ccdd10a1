# Runs the real game with command lines that end before any window opens and
# checks the exit status and what lands on stdout and stderr.
# cmake -DGAME=path/to/quenmire -DSCRATCH=folder -P check_command_line.cmake
set(failures 0)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(ENV{XDG_DATA_HOME} ${SCRATCH}/xdg)

# status; a pattern stdout must match ("" = stdout empty); one stderr must match ("" = empty)
function(expect status out_pattern err_pattern)
  execute_process(COMMAND ${GAME} ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(what "quenmire ${ARGN}")
  if(NOT got STREQUAL status)
    message(SEND_ERROR "${what}: exit status ${got}, expected ${status}\nstdout: ${out}\nstderr: ${err}")
  endif()
  foreach(stream out err)
    set(pattern ${${stream}_pattern})
    if(pattern STREQUAL "")
      if(NOT ${stream} STREQUAL "")
        message(SEND_ERROR "${what}: std${stream} should be empty, holds:\n${${stream}}")
      endif()
    elseif(NOT ${stream} MATCHES "${pattern}")
      message(SEND_ERROR "${what}: std${stream} does not match '${pattern}':\n${${stream}}")
    endif()
  endforeach()
endfunction()

set(usage "Usage: quenmire \\[OPTION\\]\\.\\.\\.\n.*--data-dir DIR.*--save-dir DIR.*--help.*--version")
# A bad command line: one line saying what is wrong, then the usage, all on stderr.
expect(2 "" "^quenmire: unknown option '--bogus'\n${usage}" --bogus)
expect(2 "" "^quenmire: option '--data-dir' needs a folder\n${usage}" --data-dir)
expect(2 "" "^quenmire: unexpected argument 'stage1'\n${usage}" stage1)
expect(0 "^${usage}" "" --help)
expect(0 "^quenmire [0-9]+\\.[0-9]+\\.[0-9]+\n$" "" --version)
# No data: one line naming the folder searched, and nothing made.
expect(1 "" "^quenmire: the game's data \\(r/title.png\\) is not in ${SCRATCH}/none\n$" --data-dir ${SCRATCH}/none)
if(EXISTS ${SCRATCH}/xdg)
  message(SEND_ERROR "a run that found no data made the player's folder")
endif()
# No display: one line saying so, and status 1.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{SDL_VIDEODRIVER})
expect(1 "" "^quenmire: cannot open a window: no display \\(DISPLAY and WAYLAND_DISPLAY are not set\\)\n$")
