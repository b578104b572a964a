# Fuzz findings as regression rows, and huge or broken files through the
# streaming reader, with the peak memory they cost.
horalo_test(test_stress test_stress.cpp)
target_compile_definitions(test_stress PRIVATE HORALO_STRESSDATA="${CMAKE_CURRENT_SOURCE_DIR}/stress")

# Save, Export and Open through the real window and its dialogs.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
horalo_test(test_stress_fenster test_stress_fenster.cpp LIBS horalo_ui Qt6::Widgets)
target_compile_definitions(test_stress_fenster PRIVATE
  HORALO_STRESSDATA="${CMAKE_CURRENT_SOURCE_DIR}/stress")

# A child process that meets a file-size limit as the program started from a
# shell does; test_stress_fenster runs it.
add_executable(dateigrenze_helfer dateigrenze_helfer.cpp)
target_link_libraries(dateigrenze_helfer PRIVATE horalo_ui Qt6::Widgets Qt6::Test horalo_warnungen)
add_dependencies(test_stress_fenster dateigrenze_helfer)
target_compile_definitions(test_stress_fenster PRIVATE
  HORALO_HELFER="$<TARGET_FILE:dateigrenze_helfer>")

# The safe writer alone: modes, owners, links.
horalo_test(test_dateien test_dateien.cpp LIBS horalo_ui Qt6::Widgets)
