# The game's faces, read from their one table (src/platform/FontFaces.h): for each, the
# file in the data folder, the Debian package and the file that package installs.
# Sets QUENMIRE_FACE_FILES, QUENMIRE_FACE_PACKAGES and QUENMIRE_FACE_SYSTEM_FILES, in
# the table's order (the first is the game's own face, QUENMIRE_FONT_FILE's default).
file(READ ${PROJECT_SOURCE_DIR}/src/platform/FontFaces.h faces_header)
string(REGEX MATCHALL "{\"r/[^\"]+\", *\"[^\"]+\", *\"[^\"]+\",[ \n]*\"[^\"]+\"" face_rows "${faces_header}")
set(QUENMIRE_FACE_FILES)
set(QUENMIRE_FACE_PACKAGES)
set(QUENMIRE_FACE_SYSTEM_FILES)
foreach(row ${face_rows})
  string(REGEX REPLACE "{\"([^\"]+)\", *\"([^\"]+)\", *\"([^\"]+)\",[ \n]*\"([^\"]+)\"" "\\1;\\3;\\4" fields "${row}")
  list(GET fields 0 staged)
  list(GET fields 1 package)
  list(GET fields 2 system)
  list(APPEND QUENMIRE_FACE_FILES ${staged})
  list(APPEND QUENMIRE_FACE_PACKAGES ${package})
  list(APPEND QUENMIRE_FACE_SYSTEM_FILES ${system})
endforeach()
list(LENGTH QUENMIRE_FACE_FILES face_count)
if(face_count EQUAL 0)
  message(FATAL_ERROR "No face read from src/platform/FontFaces.h")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/FontFaces.h)
