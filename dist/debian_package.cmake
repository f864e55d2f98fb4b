# cpack -G DEB: one package for Debian 12. The libraries the binaries and modules link are found
# by dpkg-shlibdeps; what the game only reads at run time is named here.
set(CPACK_PACKAGE_NAME kremnedol)
set(CPACK_PACKAGE_VENDOR "Кремнедол! developers")
# The game has no address of its own yet: a reserved domain that never reaches anybody.
set(CPACK_PACKAGE_CONTACT "Кремнедол! developers <developers@kremnedol.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "life simulation of a late-nineties computer enthusiast")
# The long description only: cpack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A single-player, Russian-language life simulation. You start as a lamer with
$200 and an old 386, keep yourself fed and rested, work, upgrade your
computer, furnish a home and climb to hacker through hacking missions, a BBS,
your own programs and pirate CDs, while viruses, hostile hackers and the
police strike back. One second of real time is one game hour.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The encoder library is the game's own, installed among its modules.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
# Cyrillic letters, the toolkit's own dialogs in Russian, and the instruments of the MIDI music.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n, timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
