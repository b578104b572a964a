#pragma once
// The fixed prolog and set-up of the exported page, compiled in from prolog.ps.

#include <string_view>

namespace horalo {

// The template's bytes, lines ending in LF, from "%%EndComments" to "%%Page: 1 1".
std::string_view prolog_vorlage();

}  // namespace horalo
