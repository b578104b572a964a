# Desktop integration and the Debian package: validators, install layout, .deb.
set(horalo_dist ${PROJECT_SOURCE_DIR}/dist)
set(horalo_pkgtests ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

add_test(NAME packaging_desktop_entry
  COMMAND bash ${horalo_pkgtests}/desktop.sh ${horalo_dist}/de.horalo.Horalo.desktop)
# --strict: warnings fail too; the one pedantic note (capitals in the id) is the
# usual reverse-DNS style and is only shown.
add_test(NAME packaging_metainfo
  COMMAND appstreamcli validate --no-net --pedantic --strict ${HORALO_METAINFO})
add_test(NAME packaging_install
  COMMAND bash ${horalo_pkgtests}/install.sh ${CMAKE_BINARY_DIR})
set_tests_properties(packaging_desktop_entry packaging_metainfo packaging_install
  PROPERTIES LABELS packaging TIMEOUT 120)

add_test(NAME packaging_window_icon
  COMMAND bash ${horalo_pkgtests}/fenster.sh $<TARGET_FILE:horalo> ${horalo_dist}/de.horalo.Horalo.desktop)
set_tests_properties(packaging_window_icon PROPERTIES LABELS packaging TIMEOUT 120
  RESOURCE_LOCK horalo_xserver)

# A package from a sanitizer build is no package anyone ships.
if(NOT HORALO_SANITIZE)
  add_test(NAME packaging_deb
    COMMAND bash ${horalo_pkgtests}/deb.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(packaging_deb PROPERTIES LABELS "packaging;package" TIMEOUT 600)
endif()
# Both run the install scripts, which write install_manifest.txt in the build tree.
set_property(TEST packaging_install APPEND PROPERTY RESOURCE_LOCK horalo_install)
if(TEST packaging_deb)
  set_property(TEST packaging_deb APPEND PROPERTY RESOURCE_LOCK horalo_install)
endif()
