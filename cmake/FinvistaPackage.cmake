# The Debian package of Finvista: `cpack -G DEB` in the build folder makes finvista_1.0_<arch>.deb
# from what `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME finvista)
set(CPACK_PACKAGE_VENDOR "Finvista-Projektgruppe")
set(CPACK_PACKAGE_CONTACT "Finvista-Projektgruppe <finvista@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German financial calculator for private banking questions")
# The long description, in lines of less than 80 columns as Debian's control files want them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Finvista is a German-language desktop calculator for the questions a bank\n"
    "adviser meets every day: the effective interest rate, remaining debt and\n"
    "term of a loan, the building-society loan, the instalment credit and its\n"
    "interest rebate, single payments, instalment saving, changing interest\n"
    "rates, bonus saving and the yield of a bond. Savings and withdrawal plans\n"
    "and amortisation schedules are computed month by month.\n"
    "\n"
    "Every result can be printed on one page under the user's letterhead, or\n"
    "into a PDF file when the system has no printer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Packaged programs carry no debugging symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME finvista)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read off the programs' shared libraries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Qt's own German texts: the buttons of the question boxes, the editor's context menu. libcups
# is loaded only when a document goes to a print queue, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libcups2")
# The editor's and the printer's fixed-pitch fonts; without them the system's own serves.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-inconsolata")

include(CPack)
