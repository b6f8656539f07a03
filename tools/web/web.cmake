# The browser build, included by CMakeLists.txt when configured with emscripten (tools/web/build.sh).
# The game's code is the same as on the desktop; this only sets the toolchain's switches and
# the page around it.

set(WEB_DIR ${CMAKE_SOURCE_DIR}/tools/web)
# The script the game itself calls lives with the engine's browser backend.
set(WEB_PAGE_SCRIPT ${CMAKE_SOURCE_DIR}/src/platform/web/page.js)

# USE_SDL=0 keeps emscripten's built-in SDL 1 headers and its SDL 2 port out: we link
# Debian's SDL2 built by tools/web/deps.sh. compat/ fills two gaps of this emscripten's C++
# library (coroutine names, floating-point from_chars).
set(WEB_COMPILE_OPTIONS -sUSE_SDL=0 -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
foreach(target ${SPARKRUN_TARGETS})
  target_compile_options(${target} PRIVATE ${WEB_COMPILE_OPTIONS})
  target_include_directories(${target} SYSTEM BEFORE PRIVATE ${WEB_DIR}/compat)
endforeach()

# Built for size, the download: the code of a start or a level's loading, not of the frame's hot
# paths: the level data's reading and the scenes' building, the game's rules and behaviours
# (light beside drawing), the store, the command line and main(). The engine (scene, physics,
# drawing, sound, assets) stays at -O3, where the start and the frames spend their time. The
# link optimises for size too. That takes about 60 KB off the gzipped wasm.
foreach(target sparkrun_content sparkrun_runs sparkrun_logic sparkrun_store sparkrun_local sparkrun)
  target_compile_options(${target} PRIVATE -Oz)
endforeach()

# emscripten's optimising passes load node modules from Debian's folder; without them the
# link still succeeds but the page's script and its .wasm no longer match.
set_target_properties(sparkrun PROPERTIES OUTPUT_NAME index SUFFIX .html
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
target_link_options(sparkrun PRIVATE
  -Oz
  -sUSE_SDL=0
  -fwasm-exceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  # SDL's renderer draws with WebGL 1 alone: enabling every extension the browser offers, one
  # call each, cost the start tens of milliseconds.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sMINIFY_HTML=0
  # SDL's audio and main loop call these from JavaScript; without them the page throws.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_DIR}/library_funcs.txt
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString']"
  -lidbfs.js
  --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets
  # The playthroughs and their routes are for the tests and the tools, which the page leaves out.
  --exclude-file=${CMAKE_SOURCE_DIR}/assets/replays
  --exclude-file=${CMAKE_SOURCE_DIR}/assets/routes
  --shell-file ${WEB_DIR}/shell.html
  --pre-js ${WEB_PAGE_SCRIPT})
# The packed assets are made at link time, so a changed asset relinks.
file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET sparkrun APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/shell.html ${WEB_PAGE_SCRIPT} ${WEB_ASSETS})

# Each of the page's files also compressed beside it (.br, .gz) for servers that send those,
# again after every link.
set(page_files index.html index.js index.wasm index.data)
set(compressed_files)
foreach(file ${page_files})
  list(APPEND compressed_files ${CMAKE_BINARY_DIR}/${file}.br ${CMAKE_BINARY_DIR}/${file}.gz)
endforeach()
add_custom_command(OUTPUT ${compressed_files}
  COMMAND node ${WEB_DIR}/precompress.mjs ${page_files}
  DEPENDS sparkrun ${WEB_DIR}/precompress.mjs
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR} VERBATIM)
add_custom_target(sparkrun_precompressed ALL DEPENDS ${compressed_files})

# The manifest, the icons and the service worker beside the page (tools/web/offline_files.cmake),
# written again after every link.
add_custom_target(sparkrun_offline_files ALL
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWEB_DIR=${WEB_DIR} -DICONS=${CMAKE_SOURCE_DIR}/packaging/icons
    -P ${WEB_DIR}/offline_files.cmake
  VERBATIM)
add_dependencies(sparkrun_offline_files sparkrun)
