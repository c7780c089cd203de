# What `cmake --install` and CPack put in place: the program, its assets where it finds them, and what a desktop needs
# to list it. Only the game is installed; the driver is a component of its own, for tools and for checking an install.
set(SPADES_HOMEPAGE "https://example.org/spades" CACHE STRING "The web home that the AppStream record names; it serves the screenshot too")
set(SPADES_MAINTAINER "Spades maintainers <spades@example.org>" CACHE STRING "The maintainer of the .deb")
set(app_id org.example.Spades)
set(desktop_files ${PROJECT_SOURCE_DIR}/assets/desktop)

install(TARGETS spades RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS spades-drive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT driver EXCLUDE_FROM_ALL)
install(DIRECTORY assets/ DESTINATION ${SPADES_INSTALL_ASSETS_DIR} PATTERN desktop EXCLUDE)

install(FILES ${desktop_files}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${desktop_files}/${app_id}.metainfo.xml.in ${app_id}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence of the whole and of what the program holds of others' code, where a Debian system looks for it.
configure_file(${desktop_files}/copyright.in copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/spades)

# The icon is the game's own, drawn for each size when it is installed.
set(icon_source ${PROJECT_SOURCE_DIR}/assets/art/brand/icon.svg)
set(icon_themes ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_source} DESTINATION ${icon_themes}/scalable/apps RENAME ${app_id}.svg)
find_program(SPADES_RSVG_CONVERT rsvg-convert)
install(CODE "
    set(icon_source [[${icon_source}]])
    set(icon_name ${app_id}.png)
    set(icon_folder [[${PROJECT_BINARY_DIR}/icons]])
    set(icon_themes [[${icon_themes}]])
    set(rsvg_convert [[${SPADES_RSVG_CONVERT}]])")
install(SCRIPT cmake/InstallIcons.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spades)
set(CPACK_PACKAGE_VENDOR "Spades")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "The trick-taking card game against three computer players")
set(CPACK_PACKAGE_CONTACT ${SPADES_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SPADES_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the game needs besides the libraries that it links: the drivers, the fonts and the mail composer.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1-mesa-dri, libegl-mesa0, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji, fonts-lato, xdg-utils")
include(CPack)
