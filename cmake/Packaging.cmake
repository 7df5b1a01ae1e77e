# What `cmake --install` puts where, and the Debian package made from it (`cpack -G DEB`).

set(WORTELLO_APP_ID io.github.wortello.Wortello)

install(FILES resources/wortello.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/wortello-list.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME wortello.xml)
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

set(CPACK_PACKAGE_NAME wortello)
set(CPACK_PACKAGE_VENDOR "Wortello")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary trainer for learners of German")
set(CPACK_PACKAGE_DESCRIPTION
    "Wortello asks the pairs of a German-English word list one at a time, judges each answer\n"
    "exactly, makes the learner retype the right answer after a wrong one, and keeps a table of\n"
    "the best scores. A list editor, a word finder and an article finder come with it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY wortello)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Wortello developers <wortello@localhost>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
include(CPack)
