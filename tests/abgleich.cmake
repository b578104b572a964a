# The calendar sync against Radicale started by the test on 127.0.0.1, read
# back with python3-caldav (scripts/install-deps test).
horalo_test(test_abgleich test_abgleich.cpp LIBS horalo_abgleich)
target_compile_definitions(test_abgleich PRIVATE HORALO_PYTHON="/usr/bin/python3"
  HORALO_KALENDERLESER="${CMAKE_CURRENT_SOURCE_DIR}/kalender_lesen.py"
  HORALO_CALDAVCLIENT="${CMAKE_CURRENT_SOURCE_DIR}/caldav_client.py")

# The command line and the keyring: the program itself, in a session bus of
# its own with an unlocked gnome-keyring (scripts/install-deps test).
add_executable(test_abgleich_befehl test_abgleich_befehl.cpp)
target_link_libraries(test_abgleich_befehl PRIVATE horalo_abgleich Qt6::Test horalo_warnungen)
target_compile_definitions(test_abgleich_befehl PRIVATE HORALO_PYTHON="/usr/bin/python3"
  HORALO_PROGRAMM="$<TARGET_FILE:horalo>"
  HORALO_KALENDERLESER="${CMAKE_CURRENT_SOURCE_DIR}/kalender_lesen.py"
  HORALO_CALDAVCLIENT="${CMAKE_CURRENT_SOURCE_DIR}/caldav_client.py")
add_dependencies(test_abgleich_befehl horalo)
add_test(NAME test_abgleich_befehl
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/schluesselbund.sh $<TARGET_FILE:test_abgleich_befehl>)
set_tests_properties(test_abgleich_befehl PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/einstellungen/test_abgleich_befehl"
  TIMEOUT 300)

# The window's side: the dialog, progress and cancel, the question, the sync
# after each save with the keyring's password (in its own session bus).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(test_abgleich_fenster test_abgleich_fenster.cpp)
add_dependencies(test_abgleich_fenster horalo_leser_neben_tests)
target_link_libraries(test_abgleich_fenster PRIVATE horalo_ui horalo_abgleich horalo_core Qt6::Widgets Qt6::Test horalo_warnungen)
target_compile_definitions(test_abgleich_fenster PRIVATE HORALO_TESTDATA="${HORALO_TESTDATA}"
  HORALO_PYTHON="/usr/bin/python3"
  HORALO_KALENDERLESER="${CMAKE_CURRENT_SOURCE_DIR}/kalender_lesen.py"
  HORALO_CALDAVCLIENT="${CMAKE_CURRENT_SOURCE_DIR}/caldav_client.py")
add_test(NAME test_abgleich_fenster
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/schluesselbund.sh $<TARGET_FILE:test_abgleich_fenster>)
set_tests_properties(test_abgleich_fenster PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/einstellungen/test_abgleich_fenster"
  TIMEOUT 300)
