# `cpack -G DEB` in the build folder: a Debian package of the panel with what this folder
# installs (packaging/linux). Its library dependencies come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME brennik)
set(CPACK_PACKAGE_VERSION ${BRENNIK_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "The Brennik developers")
set(BRENNIK_PACKAGE_MAINTAINER
    "Brennik maintainers <maintainers@users.noreply.c-seed-79b7d03b.example>"
    CACHE STRING "The maintainer the Debian package names")
set(CPACK_PACKAGE_CONTACT ${BRENNIK_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shortcut panel of 40 buttons for often used files")
set(CPACK_PACKAGE_DESCRIPTION
    "Brennik shows one small window with a Japanese interface: 40 buttons in five
columns of eight. Each button holds a caption and the path of a file or
program; a click opens it with the desktop's default application.
.
In edit mode a file dropped from the file manager onto a button is registered
there, buttons are swapped by dragging and emptied on a discard area. The
buttons are kept in a small text file in code page 932.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Slots open through xdg-open. The window draws Japanese, so a Japanese font is a dependency,
# not a recommendation (an installation without recommends would show boxes): IPA P Gothic,
# which stands in for ＭＳ Ｐゴシック with its metrics, or any font providing a Japanese gothic.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-ipafont-gothic | fonts-japanese-gothic")
# Qt's Wayland platform, without which a Wayland session shows the window through XWayland
# only (and a session without X11 shows none).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The tools dpkg-shlibdeps needs are checked before packing, the Depends it found after.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/BrennikPackageTools.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/BrennikPackageCheck.cmake)
include(CPack)
