# The browser build: emcmake with the libraries of tools/web/deps.sh (DRESSUP_WEB_DEPS).
# The page, its manifest and service worker and the game's files end up in site/.
if(NOT DRESSUP_WEB_DEPS)
  message(FATAL_ERROR "set DRESSUP_WEB_DEPS to the prefix printed by tools/web/deps.sh")
endif()
# Emscripten's sysroot has its own SDL2 config, which means its port download.
list(PREPEND CMAKE_FIND_ROOT_PATH ${DRESSUP_WEB_DEPS})
list(PREPEND CMAKE_PREFIX_PATH ${DRESSUP_WEB_DEPS})
set(SDL2_DIR ${DRESSUP_WEB_DEPS}/lib/cmake/SDL2)
# Named here, not left in the cache: a new build of the libraries (a new prefix) is always the one linked.
set(SDL2_ttf_DIR ${DRESSUP_WEB_DEPS}/lib/cmake/SDL2_ttf)
set(SDL2_mixer_DIR ${DRESSUP_WEB_DEPS}/lib/cmake/SDL2_mixer)
set(freetype_DIR ${DRESSUP_WEB_DEPS}/lib/cmake/freetype)
set(FREETYPE_INCLUDE_DIRS ${DRESSUP_WEB_DEPS}/include/freetype2)
set(FREETYPE_LIBRARY ${DRESSUP_WEB_DEPS}/lib/libfreetype.a)
find_package(SDL2 REQUIRED CONFIG)
find_package(Freetype REQUIRED)
# PNG is coded on libpng (built with zlib by deps.sh) alone: SDL_image is not linked, as its
# other formats and its own SVG copy were download for nothing (the pictures are SVG, drawn
# by platform/backends/web/NanoSvgRaster.cpp on the nanosvg headers deps.sh installs).
set(ZLIB_ROOT ${DRESSUP_WEB_DEPS})
find_package(PNG REQUIRED)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

# nlohmann json is header-only: Debian's header, without the rest of the host's /usr/include.
set(WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${WEB_JSON_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${WEB_JSON_INCLUDE}/nlohmann SYMBOLIC)

# Exceptions stay on: the save and catalogue parsers catch theirs. WebAssembly's own exceptions
# (every browser since 2022) instead of ones through JavaScript: each call that may throw went
# out to JavaScript and back, which made the start-up's tasks longer and the file 31 KB bigger.
add_compile_options(-fwasm-exceptions)
# Its only coroutine support is the experimental one (see platform/core/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Fields kept by the names the game fixes, unused on purpose; only clang says so.
add_compile_options(-Wno-unused-private-field)
add_link_options(-fwasm-exceptions)

add_library(web_json INTERFACE)
target_include_directories(web_json SYSTEM INTERFACE ${WEB_JSON_INCLUDE})
set(DRESSUP_JSON web_json)
set(WEB_SDL SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
  SDL2::SDL2-static ${FREETYPE_LIBRARY} PNG::PNG)
set(DRESSUP_SDL ${WEB_SDL})
set(DRESSUP_ASSETS_AT /assets)
include(${CMAKE_SOURCE_DIR}/tools/Layers.cmake)

# The web backend: the page's loop, fetch, persistent storage, photo, digest.
dressup_sources(web_backend_sources platform/backends/web/*.cpp)
dressup_layer(dressup_web all ${web_backend_sources})
target_link_libraries(dressup_web PRIVATE ${WEB_SDL})

# The app without the desktop's runner; main is the page's own.
dressup_sources(app_sources app/*.cpp)
list(FILTER app_sources EXCLUDE REGEX "/app/(main\\.cpp|Game\\.cpp|DesktopPaths\\.cpp|web/)")
dressup_layer(dressup_app all ${app_sources})
target_link_libraries(dressup_app PRIVATE ${WEB_SDL})
get_property(DRESSUP_LAYERS GLOBAL PROPERTY DRESSUP_LAYERS)

set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
add_executable(dressup ${CMAKE_SOURCE_DIR}/src/app/web/main.cpp)
set_target_properties(dressup PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE} SUFFIX ".js")
target_include_directories(dressup PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(dressup PRIVATE ${DRESSUP_LAYERS} web_json ${WEB_SDL})
set_property(TARGET dressup APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/pixel-ratio.js)
target_link_options(dressup PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=5242880
  -sENVIRONMENT=web -sMODULARIZE=0 -sEXIT_RUNTIME=0
  -lidbfs.js
  # The renderer uses no WebGL extension; enabling every one the browser has was a long task
  # (about 100 ms on a slow phone) inside the window's opening.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/tools/web/pixel-ratio.js"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"FS\",\"UTF8ToString\"]"
  # SDL 2.26 calls these JavaScript helpers, which this emscripten leaves out (a black page).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json
  # The assets are packed by tools/web/pack.py and put in place by the page: emcc's own
  # package made every file in one long task before the game could start.
  -sFORCE_FILESYSTEM=1)

# Our own page (emcc's minifier fails on its shell), the manifest, the service worker
# with the list of files it keeps, the icon, and each file's compressed copies.
set(WEB_DIR ${CMAKE_SOURCE_DIR}/tools/web)
# Copied at every build, so an edited page is never left out.
add_custom_target(site ALL DEPENDS dressup
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_DIR}/index.html ${WEB_DIR}/manifest.webmanifest ${WEB_DIR}/page.js ${WEB_DIR}/page.css ${WEB_DIR}/phone.js ${WEB_DIR}/phone.css ${WEB_DIR}/screen.js ${WEB_SITE}/
  COMMAND rsvg-convert -w 192 -h 192 ${CMAKE_SOURCE_DIR}/assets/art/frontend/logo.svg -o ${WEB_SITE}/icon-192.png
  COMMAND rsvg-convert -w 512 -h 512 ${CMAKE_SOURCE_DIR}/assets/art/frontend/logo.svg -o ${WEB_SITE}/icon-512.png
  COMMAND rsvg-convert -w 192 -h 192 ${WEB_DIR}/icon-maskable.svg -o ${WEB_SITE}/icon-maskable-192.png
  COMMAND rsvg-convert -w 512 -h 512 ${WEB_DIR}/icon-maskable.svg -o ${WEB_SITE}/icon-maskable-512.png
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${WEB_DIR}/screenshots ${WEB_SITE}/screenshots
  # Every notice in full of what this build carries; the Credits panel names the file.
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/credits/notices.py --full ${WEB_SITE}/third-party-notices.txt --for web
  # The first data (every asset but the sounds) and, behind the first screen, the sounds.
  COMMAND python3 ${WEB_DIR}/pack.py ${CMAKE_SOURCE_DIR}/assets /assets ${WEB_SITE}/dressup.data
    ${CMAKE_BINARY_DIR}/first-index.json --except sound
  COMMAND python3 ${WEB_DIR}/pack.py ${CMAKE_SOURCE_DIR}/assets/sound /assets/sound ${WEB_SITE}/sounds.data
    ${CMAKE_BINARY_DIR}/sounds-index.json
  COMMAND sh ${WEB_DIR}/stamp-site.sh ${WEB_DIR} ${WEB_SITE} ${CMAKE_BINARY_DIR}/first-index.json
    ${CMAKE_BINARY_DIR}/sounds-index.json
  VERBATIM)
