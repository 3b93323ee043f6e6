# The Debian package of the program (cpack -G DEB in the build folder): everything
# cmake --install puts in place, below /usr. Its dependencies are the Debian packages of the
# libraries the programs link (found by dpkg-shlibdeps), the Qt platform plugins that show
# the window, and Carlito, the font of the printed report. libtiff and libpng, which read the
# segmented images, come in through dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME granostereolab)
set(CPACK_PACKAGE_VENDOR "Tarnveld Geoscience")
set(CPACK_PACKAGE_CONTACT "Tarnveld Geoscience <info@granostereolab.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://granostereolab.org)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crystal size distributions from thin-section measurements")
set(CPACK_PACKAGE_DESCRIPTION "Granostereolab turns the 2-D measurements of crystal sections on a rock slab
or thin section into a 3-D crystal size distribution (CSD), corrected for
crystal shape, fabric, vesicles and phase abundance. It comes as a desktop
program and as the command line granostereo.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-crosextra-carlito, fonts-dejavu-core")
include(CPack)
