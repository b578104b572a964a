/*
 * Checks the periods' last days in calendar order, so a date between two periods gets the next
 * one.
 */
#include "kalender/vorlesungszeit.h"

namespace horalo {

namespace {

vorlesungszeit winter(int jahr)
{
    return {{jahr, 10, 15}, {jahr + 1, 2, 7}};
}

vorlesungszeit sommer(int jahr)
{
    return {{jahr, 4, 15}, {jahr, 7, 15}};
}

}  // namespace

vorlesungszeit uebliche_vorlesungszeit(const datum& heute)
{
    const int j = heute.jahr;
    // 20 January 2027 still belongs to winter(2026).
    if (heute <= winter(j - 1).bis)
        return winter(j - 1);
    if (heute <= sommer(j).bis)
        return sommer(j);
    return winter(j);
}

}  // namespace horalo
