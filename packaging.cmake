# Installation layout and the Debian package (cpack -G DEB).
include(GNUInstallDirs)
set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tilgora)

set(TILGORA_APP_ID io.github.tilgora.Tilgora)

install(TARGETS tilgora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/desktop/${TILGORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/${TILGORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/${TILGORA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES resources/icons/tilgora-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TILGORA_APP_ID}.png)
endforeach()
install(FILES resources/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian wants the changelog and the manual page compressed, reproducibly (no name or time).
foreach(doc changelog tilgora.1)
  execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian/${doc}
                  OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/${doc}.gz)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tilgora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The readme is written separately; ship it once it is there.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/readme.html)
  install(FILES readme.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilgora)
set(CPACK_PACKAGE_VENDOR "Tilgora")
set(CPACK_PACKAGE_CONTACT "Tilgora <tilgora@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# SPDX: GPL-3.0-or-later; the Debian copyright file above states it for the package.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tilgungsrechner für Annuitätendarlehen")
set(CPACK_PACKAGE_DESCRIPTION
    "Tilgora berechnet Annuitätendarlehen (Hypotheken mit gleichbleibender
Monatsrate): Rate, Laufzeit, Zins- und Tilgungssumme und den Tilgungsverlauf
Monat für Monat, auf den Cent genau; dazu Sondertilgungen,
Anschlussfinanzierungen, Vergleiche und Kaufnebenkosten. Desktop calculator
for annuity loans with a German user interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tilgora/tilgora)
# The Qt libraries come from dpkg-shlibdeps; Qt's German dialogs and buttons come from the
# translations package, which nothing links against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The style sheet names Liberation Sans first; the grids' condensed face is compiled in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core")
include(CPack)
