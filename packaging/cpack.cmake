# `cpack -G DEB` in the build folder makes an installable Debian package of what install puts in place.
set(CPACK_PACKAGE_NAME stickfix)
set(CPACK_PACKAGE_VENDOR "The stickfix developers")
set(CPACK_PACKAGE_CONTACT "The stickfix developers <dev@stickfix.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "matchstick-equation puzzle game")
# Each line of the long description within 80 columns, as Debian's tools show it.
set(CPACK_PACKAGE_DESCRIPTION "Each level shows a false equation drawn with matchsticks in seven-segment
digits; move one or two sticks to make it true. Five packs of a hundred
levels, coins, hints and a daily reward. The package also holds
stickfix-levels, the tool that solves, grades and checks the level packs.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://stickfix.io")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries are found by dpkg-shlibdeps; the fonts are read from the system's font folders.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa | fonts-dejavu-core")
include(CPack)
