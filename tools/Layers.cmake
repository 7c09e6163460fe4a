# The layers as targets, shared by the desktop and the browser build:
#   app <- scenes <- game <- state <- platform <- backends
# and inside the platform its parts, each seeing only those before it:
#   core <- draw <- io <- services <- ui          (backends see them all)
# Each layer and part below the app compiles against its own include root, a folder of
# links to the headers it may see and nothing else: a file that includes a header of a
# part or layer above its own (or a backend's) does not build. The game folders see the
# state, the shared effects/, their own folder, and of the contest only its item button
# (contest/ItemInfo.h): never each other. The backends, the app, the tests and the
# benchmarks see the whole source tree.
# Every layer is an object library, so scenes that register themselves statically
# are never dropped by the linker; an executable links them all (DRESSUP_LAYERS).
#
# Before including this file, set:
#   DRESSUP_JSON        the nlohmann json target
#   DRESSUP_SDL         the SDL libraries (window, image, text, mixer)
#   DRESSUP_ASSETS_AT   where the game reads its assets

set(DRESSUP_SRC ${CMAKE_SOURCE_DIR}/src)
set(DRESSUP_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(DRESSUP_PLATFORM_PARTS core draw io services ui)
set(DRESSUP_GAME_DIRS contest frontend home levels promo effects lookbook)
# What every game folder may use besides the state and its own files.
set(DRESSUP_GAME_SHARED effects contest/ItemInfo.h)

# An include root: the headers of the given platform parts (PARTS) and the given source
# folders or single headers (DIRS), as links. HIDE_DESKTOP_SERVICES: only the platform
# itself may name the desktop's service classes, as the defaults it falls back to.
function(dressup_include_root name)
  cmake_parse_arguments(ARG "HIDE_DESKTOP_SERVICES" "" "PARTS;DIRS" ${ARGN})
  set(root ${DRESSUP_LAYER_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})  # links only: it never follows them
  foreach(part ${ARG_PARTS})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${DRESSUP_SRC}/platform ${DRESSUP_SRC}/platform/${part}/*.h)
    if(ARG_HIDE_DESKTOP_SERVICES)
      list(FILTER headers EXCLUDE REGEX "^services/Desktop")
    endif()
    foreach(header ${headers})
      get_filename_component(dir ${root}/platform/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${dir})
      file(CREATE_LINK ${DRESSUP_SRC}/platform/${header} ${root}/platform/${header} SYMBOLIC)
    endforeach()
  endforeach()
  foreach(dir ${ARG_DIRS})
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${DRESSUP_SRC}/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
endfunction()

# The platform's parts: each sees itself and the parts before it.
set(seen)
foreach(part ${DRESSUP_PLATFORM_PARTS})
  list(APPEND seen ${part})
  dressup_include_root(platform-${part} PARTS ${seen})
endforeach()
dressup_include_root(state HIDE_DESKTOP_SERVICES PARTS ${DRESSUP_PLATFORM_PARTS} DIRS state)
foreach(dir ${DRESSUP_GAME_DIRS})
  set(shared ${DRESSUP_GAME_SHARED})
  list(FILTER shared EXCLUDE REGEX "^${dir}(/|$)")
  dressup_include_root(game-${dir} HIDE_DESKTOP_SERVICES PARTS ${DRESSUP_PLATFORM_PARTS} DIRS state ${dir} ${shared})
endforeach()
dressup_include_root(scenes HIDE_DESKTOP_SERVICES PARTS ${DRESSUP_PLATFORM_PARTS} DIRS state ${DRESSUP_GAME_DIRS} scenes)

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

# The platform, a part at a time; its backends are below.
foreach(part ${DRESSUP_PLATFORM_PARTS})
  dressup_sources(part_sources platform/${part}/*.cpp)
  dressup_layer(dressup_${part} platform-${part} ${part_sources})
endforeach()
target_compile_definitions(dressup_io PRIVATE DRESSUP_ASSETS_DIR="${DRESSUP_ASSETS_AT}")

dressup_sources(state_sources state/*.cpp)
dressup_layer(dressup_state state ${state_sources})

# A game folder at a time, each on its own root: they do not include each other.
foreach(dir ${DRESSUP_GAME_DIRS})
  dressup_sources(game_sources ${dir}/*.cpp)
  dressup_layer(dressup_game_${dir} game-${dir} ${game_sources})
endforeach()

dressup_sources(scene_sources scenes/*.cpp)
dressup_layer(dressup_scenes scenes ${scene_sources})

# The SDL backend, on both builds: window, renderer, text, sound, PNG coding, and
# the headless clock.
dressup_sources(sdl_sources platform/backends/sdl/*.cpp platform/backends/headless/*.cpp)
dressup_layer(dressup_sdl all ${sdl_sources})
target_link_libraries(dressup_sdl PRIVATE ${DRESSUP_SDL})

# The compile-time proof of the rule: a file on each layer's, part's or game folder's
# root builds with a header it may see and fails on a backend's, a later part's or
# another game folder's.
function(dressup_layer_test)
  if(NOT DRESSUP_TESTS)
    return()
  endif()
  add_test(NAME Layers.BackendHeadersStayOutOfTheGame
    COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} -DROOTS=${DRESSUP_LAYER_ROOTS}
            -DPROBES=${CMAKE_SOURCE_DIR}/tests/layers -P ${CMAKE_SOURCE_DIR}/tests/layers/CheckLayers.cmake)
endfunction()
