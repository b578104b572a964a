horalo_test(test_export test_export.cpp)
horalo_test(test_seite test_seite.cpp)

find_package(Qt6 REQUIRED COMPONENTS Gui)
horalo_test(test_exportbild test_exportbild.cpp LIBS Qt6::Gui)

find_package(Qt6 REQUIRED COMPONENTS Widgets)
horalo_test(test_exportbefehl test_exportbefehl.cpp LIBS horalo_ui Qt6::Widgets)
# Needs pdftoppm, pdftotext, pdfinfo and pdffonts (poppler-utils) and gs.
find_package(Qt6 REQUIRED COMPONENTS Gui)
horalo_test(test_seitenbild test_seitenbild.cpp LIBS horalo_ui Qt6::Gui)
# The week as PNG and SVG pictures, without widgets as the command line; the
# SVG also read by rsvg-convert (librsvg2-bin).
horalo_test(test_wochenbild test_wochenbild.cpp LIBS horalo_zeichnung)
# The table of export kinds the window and the command line share.
horalo_test(test_exportarten test_exportarten.cpp LIBS horalo_zeichnung)
# The pages after the week that list the dated sittings, read from the PDF.
horalo_test(test_terminseiten test_terminseiten.cpp LIBS horalo_zeichnung)
