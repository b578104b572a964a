#pragma once
// Dates are the core's plain values; the calendar code has always found
// them here.

#include "model/datum.h"
