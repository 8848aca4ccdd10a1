# The browser's build, included by the top CMakeLists.txt under Emscripten (emcmake):
# the game (quenmire.js and .wasm, which web/index.html loads) and the simulator for
# Node.js (quenmire-sim.js), on the static libraries scripts/web-deps.sh builds from
# Debian's sources. They are linked by their paths: a -lSDL2 would send emcc to its
# "ports", which download. Nothing here builds data: the page is given the native
# build's run folder (scripts/web-pack.py).
set(QUENMIRE_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps.sh installed the libraries into")
if(NOT EXISTS "${QUENMIRE_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No SDL2 for WebAssembly in QUENMIRE_WEB_DEPS='${QUENMIRE_WEB_DEPS}': run scripts/web.sh")
endif()
set(deps ${QUENMIRE_WEB_DEPS})

# The names the native build gets from pkg-config, given here by hand.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${deps}/include/SDL2 ${deps}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${deps}/lib/libSDL2_mixer.a ${deps}/lib/libSDL2_ttf.a ${deps}/lib/libfreetype.a
  ${deps}/lib/libSDL2_image.a ${deps}/lib/libSDL2.a)
set(SDL2_MIXER_INCLUDE_DIRS ${deps}/include/SDL2)
add_library(ZLIB::ZLIB INTERFACE IMPORTED)
target_include_directories(ZLIB::ZLIB INTERFACE ${deps}/include)
target_link_libraries(ZLIB::ZLIB INTERFACE ${deps}/lib/libz.a)
add_library(PkgConfig::X11 INTERFACE IMPORTED)  # a page has no X display

# No threads: the writers write in place, the backend decodes and plays on the one thread.
add_compile_definitions(QUENMIRE_NO_THREADS)
# Errors some readers throw are caught as natively (emcc's default would end the program).
add_compile_options(-O2 -fexceptions)
add_link_options(-fexceptions)

# A tool the build runs on the way (a header made from data files) is built here too and
# runs under Node.js (scripts/web.sh names it as the emulator).
set(QUENMIRE_WEB_TOOL_LINK -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
if(EXISTS ${PROJECT_SOURCE_DIR}/tools/stagegen/CMakeLists.txt)
  add_subdirectory(tools/stagegen)
  target_link_options(stagegen PRIVATE ${QUENMIRE_WEB_TOOL_LINK})
endif()

add_subdirectory(src)
# glibc's sin, cos, tan and atan2 (scripts/web-deps.sh): the battle rounds as natively.
target_link_libraries(quenmire_core PUBLIC ${deps}/lib/libglibc_trig.a)
add_subdirectory(tools/sim)
foreach(t quenmire_harness quenmire_sim_lib quenmire-sim quenmire-moments)
  set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
endforeach()

set(QUENMIRE_WEB_LINK
  -O2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=1MB
  -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  # The JavaScript helpers SDL2's own code calls (emcc adds them only for its SDL2 port).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/web-sdl-js-calls.json)
# The game: the page (web/) gives it a canvas, its files and the browser's storage.
target_link_options(quenmire PRIVATE ${QUENMIRE_WEB_LINK} -sENVIRONMENT=web -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,UTF8ToString,addRunDependency,removeRunDependency
  -sEXPORTED_FUNCTIONS=_main,_quenmire_probe,_quenmire_watch_replay,_quenmire_sound_arrived)
set_target_properties(quenmire PROPERTIES SUFFIX ".js")

# The simulator under Node.js, which reads the replays and the run folder from the disk.
target_link_options(quenmire-sim PRIVATE ${QUENMIRE_WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1)
set_target_properties(quenmire-sim PROPERTIES SUFFIX ".js" EXCLUDE_FROM_ALL OFF)
