# Compiles one-line files against each layer's and part's include root (cmake -P, from ctest):
# a header the root may use must build; a backend's, a higher layer's, a later platform
# part's or another game folder's must not be found at all.
set(cases
  # root                header                                  builds
  # The layers: no backend header, no layer above.
  "game-contest         platform/backends/sdl/SdlWindow.h       no"
  "game-contest         platform/backends/web/WebPage.h         no"
  "game-home            platform/backends/headless/HeadlessClock.h  no"
  "game-promo           platform/services/DesktopGallery.h      no"
  "game-levels          SDL.h                                   no"
  "game-lookbook        scenes/SceneOrder.h                     no"
  "scenes               platform/backends/sdl/SdlAudio.h        no"
  "scenes               platform/services/DesktopAdverts.h      no"
  "state                platform/backends/sdl/SdlSystem.h       no"
  "state                contest/ItemInfo.h                      no"
  "platform-ui          platform/backends/sdl/SdlRenderTarget.h no"
  "platform-ui          state/SaveData.h                        no"
  "game-contest         platform/io/PngCodec.h                  yes"
  "game-frontend        platform/ui/ScreenCapture.h             yes"
  "game-lookbook        platform/services/Gallery.h             yes"
  "scenes               contest/ItemInfo.h                      yes"
  "state                platform/io/Digest.h                    yes"
  "platform-ui          platform/services/DesktopGallery.h      yes"
  # The platform's parts: core <- draw <- io <- services <- ui, none sees one after it.
  "platform-core        platform/draw/Canvas.h                  no"
  "platform-core        platform/io/Assets.h                    no"
  "platform-core        platform/services/Adverts.h             no"
  "platform-core        platform/ui/Graphic.h                   no"
  "platform-core        platform/backends/sdl/SdlWindow.h       no"
  "platform-draw        platform/io/AssetSource.h               no"
  "platform-draw        platform/ui/Image.h                     no"
  "platform-io          platform/services/Gallery.h             no"
  "platform-io          platform/ui/Text.h                      no"
  "platform-services    platform/ui/Button.h                    no"
  "platform-services    platform/backends/desktop/CurlLibrary.h no"
  "platform-core        platform/core/EngineLocal.h             yes"
  "platform-draw        platform/draw/AtlasCanvas.h             yes"
  "platform-io          platform/io/Assets.h                    yes"
  "platform-services    platform/services/ShareSheet.h          yes"
  "platform-ui          platform/ui/Overlay.h                   yes"
  # The game folders do not include each other; all share effects/ and the item button.
  "game-frontend        contest/Category.h                      no"
  "game-contest         frontend/CoinsAdder.h                   no"
  "game-home            lookbook/Lookbook.h                     no"
  "game-levels          promo/AdsData.h                         no"
  "game-promo           home/Drag.h                             no"
  "game-effects         levels/FallingPiece.h                   no"
  "game-lookbook        contest/Category.h                      no"
  "game-frontend        contest/ItemInfo.h                      yes"
  "game-home            effects/CardRank.h                      yes"
  "game-effects         contest/ItemInfo.h                      yes"
  "game-contest         contest/Category.h                      yes")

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
