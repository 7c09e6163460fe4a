# Compiles one-line files against each layer's include root (cmake -P, from ctest):
# a header the layer may use must build, a backend's or a higher layer's must not
# be found at all.
set(cases
  # root      header                                  builds
  "game       platform/backends/sdl/SdlWindow.h                no"
  "game       platform/backends/web/WebPage.h                  no"
  "game       platform/backends/headless/HeadlessClock.h       no"
  "game       platform/services/DesktopGallery.h      no"
  "game       SDL.h                                   no"
  "game       scenes/SceneOrder.h                     no"
  "scenes     platform/backends/sdl/SdlAudio.h                 no"
  "scenes     platform/services/DesktopAdverts.h      no"
  "state      platform/backends/sdl/SdlSystem.h                no"
  "state      contest/ItemInfo.h                      no"
  "platform   platform/backends/sdl/SdlRenderTarget.h          no"
  "platform   state/SaveData.h                        no"
  "game       platform/io/PngCodec.h                     yes"
  "game       platform/ui/ScreenCapture.h                yes"
  "game       platform/services/Gallery.h             yes"
  "scenes     contest/ItemInfo.h                      yes"
  "state      platform/io/Digest.h                       yes"
  "platform   platform/services/DesktopGallery.h      yes")

string(RANDOM LENGTH 8 tag)
set(dir ${ROOTS}/../layer-probes-${tag})
file(MAKE_DIRECTORY ${dir})
set(failures 0)
foreach(row ${cases})
  string(REGEX MATCHALL "[^ ]+" fields "${row}")
  list(GET fields 0 root)
  list(GET fields 1 header)
  list(GET fields 2 builds)
  file(WRITE ${dir}/probe.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${ROOTS}/${root} ${dir}/probe.cpp
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(builds STREQUAL "yes" AND NOT rc EQUAL 0)
    message("FAIL: ${root} should build with ${header}:\n${err}")
    math(EXPR failures "${failures} + 1")
  elseif(builds STREQUAL "no" AND (rc EQUAL 0 OR NOT err MATCHES "No such file"))
    message("FAIL: ${root} should not find ${header}:\n${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
file(REMOVE_RECURSE ${dir})
list(LENGTH cases count)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${count} layer cases failed")
endif()
message("all ${count} layer cases hold")
