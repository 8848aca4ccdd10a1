# Run by cpack before it packs the staged files: Debian keeps the executables of
# games in /usr/games, so the package moves the game there. The game finds its
# data the same way from either folder (../share/quenmire).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(EXISTS "${usr}/bin/quenmire")
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${usr}/bin/quenmire" "${usr}/games/quenmire")
  file(GLOB left "${usr}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${usr}/bin")
  endif()
endif()
