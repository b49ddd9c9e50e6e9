# The Debian package (cpack in the package preset's build, run by scripts/package.sh): the
# installed files of the build under /usr, the program in /usr/games as Debian keeps its games,
# its library dependencies read from the built program by dpkg-shlibdeps, and the font it draws
# its texts with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME darkflock)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Dark Flock developers <maintainers@users.noreply.c-seed-96068ed5.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "strategy game: gather worshippers for a dark god")
# The long description (cpack puts the summary above it).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "You are a dark god: a seer machine searches for worshippers, they walk to
your altar, and you drag them onto your three machines (the fortune vault,
the faith truck and the fear guillotine) to meet each stage's demands before
its time runs out. Eighty stages in four worlds, plagues that change the
rules, texts in English, Spanish and French. It plays with a mouse or by
touch, in a window of any shape from a tall phone to a tablet.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DARKFLOCK_WEBSITE}/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_FILE_NAME darkflock)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/deb)
include(CPack)
