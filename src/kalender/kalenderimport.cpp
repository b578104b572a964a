#include "kalender/kalenderimport.h"

#include "kalender/icsleser.h"
#include "kalender/importgruppen.h"

namespace horalo {

importergebnis kalender_importieren(std::string_view ics, std::string_view zeitzone)
{
    return gruppieren(termine_lesen(ics, zeitzone));
}

}  // namespace horalo
