# Fuzz findings as regression rows, and huge or broken files through the
# streaming reader, with the peak memory they cost.
horalo_test(test_stress test_stress.cpp)
target_compile_definitions(test_stress PRIVATE HORALO_STRESSDATA="${CMAKE_CURRENT_SOURCE_DIR}/stress")
