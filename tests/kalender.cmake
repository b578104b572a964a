# A reader that misbehaves as a file could make the real one do.
add_executable(leser_stoerer leser_stoerer.cpp)
target_link_libraries(leser_stoerer PRIVATE horalo_warnungen)
set_target_properties(leser_stoerer PROPERTIES AUTOMOC OFF AUTOUIC OFF)
# A plain program even in a sanitizer build: its crash must be a signal, as a
# real one is, not AddressSanitizer's report.
if(HORALO_SANITIZE)
  target_compile_options(leser_stoerer PRIVATE -fno-sanitize=all)
  target_link_options(leser_stoerer PRIVATE -fno-sanitize=all)
endif()

# The calendar export, read back with libical and checked against Qt's own
# time zones and dates; the holidays against a table of known dates.
horalo_test(test_kalender test_kalender.cpp LIBS horalo_kalender PkgConfig::LIBICAL)
# And with an independent reader: python3-icalendar and dateutil
# (scripts/install-deps test), which Debian installs for its own python3.
target_compile_definitions(test_kalender PRIVATE HORALO_PYTHON="/usr/bin/python3"
  HORALO_KALENDERLESER="${CMAKE_CURRENT_SOURCE_DIR}/kalender_lesen.py")

# The date reckoning shared by the export and the week window, and the
# export it makes, read back by the independent reader.
horalo_test(test_sitzungen test_sitzungen.cpp LIBS horalo_kalender)
target_compile_definitions(test_sitzungen PRIVATE HORALO_PYTHON="/usr/bin/python3"
  HORALO_KALENDERLESER="${CMAKE_CURRENT_SOURCE_DIR}/kalender_lesen.py")

# The window's command, through its real dialogs.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
horalo_test(test_kalenderbefehl test_kalenderbefehl.cpp LIBS horalo_ui Qt6::Widgets PkgConfig::LIBICAL)

# The calendar import: fixtures in the forms the systems send, and the export read back.
horalo_test(test_kalenderimport test_kalenderimport.cpp LIBS horalo_kalender)
# The window's side of it: the menu item, the preview and what it adds.
horalo_test(test_kalenderimport_fenster test_kalenderimport_fenster.cpp LIBS horalo_ui Qt6::Widgets)
target_compile_definitions(test_kalenderimport_fenster PRIVATE HORALO_STOERER="$<TARGET_FILE:leser_stoerer>")
# The preview of a long title once more at scale 3 on 1600x1000.
add_test(NAME test_kalenderimport_fenster_skala3 COMMAND test_kalenderimport_fenster vorschauPasst)
set_tests_properties(test_kalenderimport_fenster_skala3 PROPERTIES TIMEOUT 300 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${HORALO_TESTDATA}/bildschirm_1600x1000.json;QT_SCALE_FACTOR=3;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/einstellungen/test_kalenderimport_fenster_skala3")
# The kind of a course in an event's title: a table of real titles.
horalo_test(test_titeltyp test_titeltyp.cpp LIBS horalo_kalender)
# What an import brings that the timetable already holds.
horalo_test(test_importabgleich test_importabgleich.cpp LIBS horalo_kalender)
# Horalo's own export imported back: the same timetable.
horalo_test(test_rundreise test_rundreise.cpp LIBS horalo_kalender)

# The wall around the reader process: its answer, the limits and the
# deadline against a reader that misbehaves, and the real reader on the
# hostile files.
horalo_test(test_leser test_leser.cpp LIBS horalo_dokument)
target_compile_definitions(test_leser PRIVATE HORALO_STOERER="$<TARGET_FILE:leser_stoerer>")
add_dependencies(test_leser leser_stoerer)
add_dependencies(test_kalenderimport_fenster leser_stoerer)
# A calendar week of the semester and the clashes of a timetable, against the
# calendar export read by the independent reader.
horalo_test(test_wochentermine test_wochentermine.cpp LIBS horalo_kalender)
target_compile_definitions(test_wochentermine PRIVATE HORALO_PYTHON="/usr/bin/python3"
  HORALO_KALENDERLESER="${CMAKE_CURRENT_SOURCE_DIR}/kalender_lesen.py")
