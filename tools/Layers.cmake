# The layers as targets, shared by the desktop and the browser build:
#   app <- scenes <- game <- state <- platform core <- backends
# Each layer below the app compiles against its own include root, a folder of links
# to the headers of the layers beneath it and nothing else: a game or scene file that
# includes a backend header (or a layer above its own) does not build. The backends,
# the app, the tests and the benchmarks see the whole source tree.
# Every layer is an object library, so scenes that register themselves statically
# are never dropped by the linker; an executable links them all (DRESSUP_LAYERS).
#
# Before including this file, set:
#   DRESSUP_JSON        the nlohmann json target
#   DRESSUP_SDL         the SDL libraries (window, image, text, mixer)
#   DRESSUP_ASSETS_AT   where the game reads its assets

set(DRESSUP_SRC ${CMAKE_SOURCE_DIR}/src)
set(DRESSUP_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(DRESSUP_GAME_DIRS contest frontend home levels promo effects lookbook)
set(DRESSUP_BACKEND_DIRS sdl web headless desktop)

# An include root with the platform's own headers (never a backend's) and the
# given source folders. HIDE_DESKTOP_SERVICES: only the platform itself may name
# the desktop's service classes, as the defaults it falls back to.
function(dressup_include_root name)
  cmake_parse_arguments(ARG "HIDE_DESKTOP_SERVICES" "" "DIRS" ${ARGN})
  set(root ${DRESSUP_LAYER_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})  # links only: it never follows them
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${DRESSUP_SRC}/platform ${DRESSUP_SRC}/platform/*.h)
  list(JOIN DRESSUP_BACKEND_DIRS "|" backends)
  list(FILTER headers EXCLUDE REGEX "^(${backends})/")
  if(ARG_HIDE_DESKTOP_SERVICES)
    list(FILTER headers EXCLUDE REGEX "^services/Desktop")
  endif()
  foreach(header ${headers})
    get_filename_component(dir ${root}/platform/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${DRESSUP_SRC}/platform/${header} ${root}/platform/${header} SYMBOLIC)
  endforeach()
  foreach(dir ${ARG_DIRS})
    file(CREATE_LINK ${DRESSUP_SRC}/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
endfunction()

dressup_include_root(platform)
dressup_include_root(state HIDE_DESKTOP_SERVICES DIRS state)
dressup_include_root(game HIDE_DESKTOP_SERVICES DIRS state ${DRESSUP_GAME_DIRS})
dressup_include_root(scenes HIDE_DESKTOP_SERVICES DIRS state ${DRESSUP_GAME_DIRS} scenes)

function(dressup_sources out)
  set(files)
  foreach(pattern ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${DRESSUP_SRC}/${pattern})
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A layer: an object library on an include root (a name above, or "all").
function(dressup_layer name root)
  add_library(${name} OBJECT ${ARGN})
  if(root STREQUAL "all")
    target_include_directories(${name} PRIVATE ${DRESSUP_SRC})
  else()
    target_include_directories(${name} PRIVATE ${DRESSUP_LAYER_ROOTS}/${root})
  endif()
  target_link_libraries(${name} PRIVATE ${DRESSUP_JSON})
  set_property(GLOBAL APPEND PROPERTY DRESSUP_LAYERS ${name})
endfunction()

# The platform core: engine, UI, services' interfaces; no backend library.
dressup_sources(platform_sources platform/*.cpp)
list(FILTER platform_sources EXCLUDE REGEX "/platform/(sdl|web|headless|desktop)/")
list(REMOVE_ITEM platform_sources
  ${DRESSUP_SRC}/platform/SvgRaster.cpp               # librsvg
  ${DRESSUP_SRC}/platform/services/WebClient.cpp)     # libcurl
dressup_layer(dressup_platform platform ${platform_sources})
target_compile_definitions(dressup_platform PRIVATE DRESSUP_ASSETS_DIR="${DRESSUP_ASSETS_AT}")

dressup_sources(state_sources state/*.cpp)
dressup_layer(dressup_state state ${state_sources})

set(game_patterns)
foreach(dir ${DRESSUP_GAME_DIRS})
  list(APPEND game_patterns ${dir}/*.cpp)
endforeach()
dressup_sources(game_sources ${game_patterns})
dressup_layer(dressup_game game ${game_sources})

dressup_sources(scene_sources scenes/*.cpp)
dressup_layer(dressup_scenes scenes ${scene_sources})

# The SDL backend, on both builds: window, renderer, text, sound, PNG coding, and
# the headless clock.
dressup_sources(sdl_sources platform/backends/sdl/*.cpp platform/backends/headless/*.cpp)
dressup_layer(dressup_sdl all ${sdl_sources})
target_link_libraries(dressup_sdl PRIVATE ${DRESSUP_SDL})

# The compile-time proof of the rule: a file of each layer, compiled against that
# layer's root, builds with a header of its own layers and fails on a backend's.
function(dressup_layer_test)
  if(NOT DRESSUP_TESTS)
    return()
  endif()
  add_test(NAME Layers.BackendHeadersStayOutOfTheGame
    COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} -DROOTS=${DRESSUP_LAYER_ROOTS}
            -DPROBES=${CMAKE_SOURCE_DIR}/tests/layers -P ${CMAKE_SOURCE_DIR}/tests/layers/CheckLayers.cmake)
endfunction()
