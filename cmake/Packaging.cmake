# The packages users install, made by CPack from one build: on Linux the
# Debian package (cpack -G DEB, scripts/package.sh), on Windows the release
# zip (cpack -G ZIP, scripts/build-windows.sh).

set(VLPAD_MAINTAINER "vlpad developers <vlpad@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer")

set(CPACK_PACKAGE_NAME vlpad)
set(CPACK_PACKAGE_VENDOR "${VLPAD_MAKER}")
set(CPACK_PACKAGE_CONTACT "${VLPAD_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "always-on-top memo pad that hides in the screen's corner")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VLPAD_PROJECT_URL}")
# Only what the install rules name, and the programs without their symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/;/build[^/]*/")

if(WIN32)
    # One folder, vlpad, that the user unpacks where they like.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME vlpad-windows-x64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_PACKAGING_INSTALL_PREFIX /vlpad)
else()
    set(CPACK_GENERATOR DEB)
    # vlpad_<version>_<architecture>.deb, as Debian names its packages.
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_PACKAGE_SECTION editors)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "One small window in the screen's top-left corner, above all other windows,
holds a main memo that is kept between runs, a scratch sub memo and a picture
pane fed from the clipboard. It hides on request and comes back when the mouse
pointer rests in the top-left corner of the screen. Its questions and notices
are Japanese, and its memo file is CP932 text.")
    # What the program links, as dpkg-shlibdeps finds it; Japanese fonts and
    # Qt's and the C library's Japanese texts are recommended.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-ipafont-gothic, qt6-translations-l10n")
    set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

    # A Debian package carries its copyright and its changelog among its
    # documents, and a manual page; the two are compressed without a time
    # stamp, so that the same source makes the same package.
    configure_file(packaging/debian/changelog.in debian/changelog @ONLY)
    set(vlpad_changelog_gz ${CMAKE_BINARY_DIR}/debian/changelog.gz)
    set(vlpad_manual_gz ${CMAKE_BINARY_DIR}/vlpad.1.gz)
    add_custom_command(OUTPUT ${vlpad_changelog_gz}
        COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/debian/changelog > ${vlpad_changelog_gz}
        DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog)
    add_custom_command(OUTPUT ${vlpad_manual_gz}
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/vlpad.1 > ${vlpad_manual_gz}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/vlpad.1)
    add_custom_target(compressed_documents ALL DEPENDS ${vlpad_changelog_gz} ${vlpad_manual_gz})
    install(FILES ${vlpad_changelog_gz} packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES ${vlpad_manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
