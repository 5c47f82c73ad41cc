/*
 * Clears whichever outputs the caller supplied before refusing, so a caller that overlooks the
 * return code finds an empty list.
 */
#include "vuq_simplify/boss_rib/removal/st_AddNewFaceSurroundedByBossRib.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AddNewFaceSurroundedByBossRib(int, AX_ELEMENT**, int, int* pnAllFace, AX_ELEMENT*** papzAllFace)
{
    if (pnAllFace != nullptr)
        *pnAllFace = 0;
    if (papzAllFace != nullptr)
        *papzAllFace = nullptr;
    return AX_NOT_AVAILABLE("st_AddNewFaceSurroundedByBossRib");
}
