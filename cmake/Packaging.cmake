# What `cmake --install` puts where, and the Debian package made from it (`cpack -G DEB`).

set(WORTELLO_APP_ID io.github.wortello.Wortello)

install(FILES resources/wortello.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Under the name the per-user registration uses too (mime/packages/wortello-list.xml), so that a
# user's copy and this one are known to be the same package.
install(FILES resources/wortello-list.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES resources/wortello.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${WORTELLO_APP_ID}.metainfo.xml)
install(FILES resources/icons/wortello.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES resources/icons/wortello-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME wortello.png)
endforeach()
# The sample lists, which the Open dialog offers at the first start.
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wortello/examples
        FILES_MATCHING PATTERN "*.lst")

# The manual page and the changelog go in compressed, without a name or a time in the gzip
# header, so that two builds of the same source give the same bytes.
find_program(WORTELLO_GZIP gzip REQUIRED)
set(WORTELLO_DOC_DIR ${PROJECT_BINARY_DIR}/doc)
configure_file(resources/wortello.1.in ${WORTELLO_DOC_DIR}/wortello.1 @ONLY)
add_custom_command(OUTPUT ${WORTELLO_DOC_DIR}/wortello.1.gz
                   COMMAND ${WORTELLO_GZIP} -9nkf ${WORTELLO_DOC_DIR}/wortello.1
                   DEPENDS ${WORTELLO_DOC_DIR}/wortello.1
                   COMMENT "Compressing the manual page")
add_custom_command(OUTPUT ${WORTELLO_DOC_DIR}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/debian/changelog
                           ${WORTELLO_DOC_DIR}/changelog
                   COMMAND ${WORTELLO_GZIP} -9nf ${WORTELLO_DOC_DIR}/changelog
                   DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(wortello_doc ALL
                  DEPENDS ${WORTELLO_DOC_DIR}/wortello.1.gz ${WORTELLO_DOC_DIR}/changelog.gz)
install(FILES ${WORTELLO_DOC_DIR}/wortello.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES resources/debian/copyright ${WORTELLO_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME wortello)
set(CPACK_PACKAGE_VENDOR "Wortello")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary trainer for learners of German")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Wortello asks the pairs of a German-English word list one at a time, judges\n"
    "each answer exactly, makes the learner retype the right answer after a wrong\n"
    "one, and keeps a table of the best scores. A list editor, a word finder and an\n"
    "article finder come with it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY wortello)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# A distribution that packages Wortello names itself here.
set(WORTELLO_PACKAGE_MAINTAINER "Wortello developers <wortello@kestrelworks.org>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WORTELLO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The learning memory opens its database through Qt's SQLite driver, a plugin loaded at run time
# that no library lookup finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# Spoken words need Qt's speech-dispatcher plugin and voices, and the German program Qt's own German
# texts for its standard dialogs: each loaded at run time, and the program works without them
# (its speech commands say what to install).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils, \
qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, qt6-translations-l10n")
include(CPack)
