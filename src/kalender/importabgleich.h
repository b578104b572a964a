#pragma once
// What an import would bring that the timetable already holds, so that
// importing an updated feed again adds only what is new.

#include "model/plan.h"

#include <vector>

namespace horalo {

// For each of `neu`, whether `t` already holds it: the same day, begin,
// duration, lecture and room (kind, separator, colour and week kind may
// differ). Each entry of the table answers for one of `neu` only, so two
// equal lectures of a file against one in the table give one present, one new.
std::vector<bool> schon_im_plan(const std::vector<plantype>& neu, const plantabelle& t);

}  // namespace horalo
