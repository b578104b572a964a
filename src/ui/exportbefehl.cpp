#include "ui/Unit1.h"

namespace horalo {

void TForm1::portraitClick()
{
    // Export is being built.
}

}  // namespace horalo
