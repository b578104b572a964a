horalo_test(test_storage test_storage.cpp)
# Replaces the global allocation functions to measure the reader's memory.
horalo_test(test_storage_grenzen test_storage_grenzen.cpp)

# Save and Open in the window, through its real dialogs.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
horalo_test(test_dateibefehle test_dateibefehle.cpp LIBS horalo_ui Qt6::Widgets)

# The streaming reader against the fuzz target's plain reference reader, over
# every fixture, every fuzz seed and the stress generators' texts.
horalo_test(test_referenz test_referenz.cpp)
target_compile_definitions(test_referenz PRIVATE
  HORALO_FUZZSAAT="${PROJECT_SOURCE_DIR}/fuzz/ini_saat"
  HORALO_STRESSDATA="${CMAKE_CURRENT_SOURCE_DIR}/stress")
horalo_test(test_termine test_termine.cpp)
