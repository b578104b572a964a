# Window tests (offscreen) and the smoke test of the real program under Xvfb.
# Qt SVG reads back the SVG pictures the program writes.
find_package(Qt6 REQUIRED COMPONENTS Widgets Svg)

horalo_test(test_fenster test_fenster.cpp LIBS horalo_ui Qt6::Widgets)
horalo_test(test_terminfenster test_terminfenster.cpp LIBS horalo_ui Qt6::Widgets)
# The smallest window size with a real frame: Xvfb with openbox
# (scripts/install-deps test).
add_test(NAME test_fenster_wm COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/fenster_wm.sh
  $<TARGET_FILE:test_fenster> kleinsteGroesse)
# xvfb-run -a picks its display by looking for a free number, which two
# servers started at once can both take: every test of a real X server holds
# one lock, so parallel runs never meet on one display.
set_tests_properties(test_fenster_wm PROPERTIES TIMEOUT 300 RESOURCE_LOCK horalo_xserver
  ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/einstellungen/test_fenster_wm")

# Needs xvfb-run, xdotool, python3, dbus-run-session, the AT-SPI bus and
# python3-pyatspi (scripts/install-deps); fails, rather than skips, when they
# are missing. The timetable it opens goes into settings of its own.
add_test(NAME smoke_xvfb COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/smoke_xvfb.sh $<TARGET_FILE:horalo> ${PROJECT_VERSION})
set_tests_properties(smoke_xvfb PROPERTIES TIMEOUT 120 RESOURCE_LOCK horalo_xserver
  ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/einstellungen/smoke_xvfb")

# The week page's commands; the PDF checks need poppler-utils.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
horalo_test(test_seitenbefehle test_seitenbefehle.cpp LIBS horalo_ui Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
# The unsaved-changes mark, the questions before closing, opening and
# replacing, and files from outside the dialogs.
horalo_test(test_rueckfragen test_rueckfragen.cpp LIBS horalo_ui Qt6::Widgets)

# The real program on the command line, run with no display at all.
horalo_test(test_befehlszeile test_befehlszeile.cpp LIBS horalo_ui Qt6::Widgets Qt6::Svg)
# Its calendars are read back with the independent reader as well.
target_compile_definitions(test_befehlszeile PRIVATE HORALO_PROGRAMM="$<TARGET_FILE:horalo>"
  HORALO_PYTHON="/usr/bin/python3" HORALO_KALENDERLESER="${CMAKE_CURRENT_SOURCE_DIR}/kalender_lesen.py")
add_dependencies(test_befehlszeile horalo)
# The program's reader beside a copy of it, and a reader that crashes in its place.
target_compile_definitions(test_befehlszeile PRIVATE
  HORALO_LESERPROGRAMM="$<TARGET_FILE:horalo-kalenderleser>" HORALO_STOERER="$<TARGET_FILE:leser_stoerer>")
add_dependencies(test_befehlszeile leser_stoerer)

# Where the windows open, and colours readable on dark lists; the real windows
# once more on two screens of Qt's offscreen platform: 1366x768, and
# 1600x1000 at scale 2 (800x500 logical pixels).
horalo_test(test_fensterplatz test_fensterplatz.cpp LIBS horalo_ui Qt6::Widgets)
foreach(bildschirm 1366x768 1600x1000)
  set(skala 1)
  if(bildschirm STREQUAL "1600x1000")
    set(skala 2)
  endif()
  add_test(NAME test_fensterplatz_${bildschirm} COMMAND test_fensterplatz echteFenster ersterAnblick platzGemerkt)
  set_tests_properties(test_fensterplatz_${bildschirm} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${HORALO_TESTDATA}/bildschirm_${bildschirm}.json;QT_SCALE_FACTOR=${skala};XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/einstellungen/test_fensterplatz_${bildschirm}")
endforeach()
# The same under a window manager that frames the windows: 1366x768, and
# 1600x1000 at scale 2.
foreach(bildschirm 1366x768 1600x1000)
  set(skala 1)
  if(bildschirm STREQUAL "1600x1000")
    set(skala 2)
  endif()
  add_test(NAME test_fensterplatz_wm_${bildschirm} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/fenster_wm.sh
    $<TARGET_FILE:test_fensterplatz> echteFenster ersterAnblick platzGemerkt)
  set_tests_properties(test_fensterplatz_wm_${bildschirm} PROPERTIES TIMEOUT 300 RESOURCE_LOCK horalo_xserver ENVIRONMENT
    "HORALO_BILDSCHIRM=${bildschirm};QT_SCALE_FACTOR=${skala};XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/einstellungen/test_fensterplatz_wm_${bildschirm}")
endforeach()
# The entry form by keyboard and screen reader.
horalo_test(test_formular test_formular.cpp LIBS horalo_ui Qt6::Widgets)
# The week window's calendar week of the semester and its clash marks.
horalo_test(test_echte_woche test_echte_woche.cpp LIBS horalo_ui Qt6::Widgets)
# Clashes in the main window: the list's marks and the note of Add and Change.
horalo_test(test_ueberschneidung_fenster test_ueberschneidung_fenster.cpp LIBS horalo_ui Qt6::Widgets)
