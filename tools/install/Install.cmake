# A desktop install as a Linux user expects: the binary, its assets beside it under
# share/, a desktop entry, the icon and AppStream metainfo. The game finds its assets
# relative to its own binary, so a prefix can be moved as a whole.
include(GNUInstallDirs)

set(DRESSUP_APP_ID studio.dressup.contest)  # Application::kIdentifier
set(DRESSUP_RELEASE_DATE 2026-12-24)         # of PROJECT_VERSION
set(here ${CMAKE_SOURCE_DIR}/tools/install)

file(RELATIVE_PATH assets_from_binary /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/dressup/assets)
target_compile_definitions(dressup_app PRIVATE DRESSUP_INSTALLED_ASSETS="${assets_from_binary}")

install(TARGETS dressup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/assets)
install(FILES ${here}/${DRESSUP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${here}/${DRESSUP_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${DRESSUP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${DRESSUP_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The logo as the icon: scalable, plus pictures for menus that want them.
set(logo ${CMAKE_SOURCE_DIR}/assets/art/frontend/logo.svg)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${logo} DESTINATION ${icons}/scalable/apps RENAME ${DRESSUP_APP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(pngs)
  foreach(size 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}/${DRESSUP_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${logo} -o ${png}
      DEPENDS ${logo} VERBATIM)
    install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(dressup_icons ALL DEPENDS ${pngs})
else()
  message(STATUS "rsvg-convert not found: only the scalable icon is installed")
endif()

# Every third-party notice in full, made from the copyright files of the Debian packages
# this build links, so it always matches them; the Credits panel names the file.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(notices ${CMAKE_BINARY_DIR}/third-party-notices.txt)
add_custom_command(OUTPUT ${notices}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/credits/notices.py --full ${notices} --for desktop
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/credits/notices.py VERBATIM)
add_custom_target(dressup_notices ALL DEPENDS ${notices})
install(FILES ${notices} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Installs into a fresh prefix and plays the installed game from there.
if(DRESSUP_TESTS)
  add_test(NAME Install.RunsFromAFreshPrefix
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install-test.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${DRESSUP_APP_ID})
endif()
