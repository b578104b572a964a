# The calendar export, read back with libical and checked against Qt's own
# time zones and dates.
horalo_test(test_kalender test_kalender.cpp LIBS horalo_kalender PkgConfig::LIBICAL)
