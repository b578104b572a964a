# Fuzz findings as regression rows, and huge or broken files through the
# streaming reader, with the peak memory they cost.
horalo_test(test_stress test_stress.cpp)
target_compile_definitions(test_stress PRIVATE HORALO_STRESSDATA="${CMAKE_CURRENT_SOURCE_DIR}/stress")

# Save, Export and Open through the real window and its dialogs.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
horalo_test(test_stress_fenster test_stress_fenster.cpp LIBS horalo_ui Qt6::Widgets)
target_compile_definitions(test_stress_fenster PRIVATE
  HORALO_STRESSDATA="${CMAKE_CURRENT_SOURCE_DIR}/stress")
