horalo_test(test_storage test_storage.cpp)
# Replaces the global allocation functions to measure the reader's memory.
horalo_test(test_storage_grenzen test_storage_grenzen.cpp)
