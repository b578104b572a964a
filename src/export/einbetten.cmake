# cmake -DEINGABE=prolog.ps -DAUSGABE=prolog.cpp -P einbetten.cmake
# Turns the prolog into a byte array, so the program carries it byte for byte
# whatever its text contains.
file(READ "${EINGABE}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "${EINGABE} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# twelve bytes to a line
set(b "0x[0-9a-f][0-9a-f],")
string(REGEX REPLACE "(${b}${b}${b}${b}${b}${b}${b}${b}${b}${b}${b}${b})" "\\1\n" bytes "${bytes}")
file(WRITE "${AUSGABE}.tmp"
"// Generated from prolog.ps by einbetten.cmake; edit prolog.ps instead.
#include \"export/prolog.h\"

namespace horalo {

namespace {
const unsigned char vorlage[] = {
${bytes}
};
}  // namespace

std::string_view prolog_vorlage()
{
    return {reinterpret_cast<const char*>(vorlage), sizeof vorlage};
}

}  // namespace horalo
")
file(COPY_FILE "${AUSGABE}.tmp" "${AUSGABE}" ONLY_IF_DIFFERENT)
file(REMOVE "${AUSGABE}.tmp")
