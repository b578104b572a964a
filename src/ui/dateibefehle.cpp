#include "ui/Unit1.h"

namespace horalo {

void TForm1::laden1Click()
{
    // Open is being built.
}

void TForm1::speichern1Click()
{
    // Save is being built.
}

}  // namespace horalo
