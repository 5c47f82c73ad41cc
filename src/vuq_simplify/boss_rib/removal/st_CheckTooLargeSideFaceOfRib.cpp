/*
 * Refuses every call under its own name, reading no argument and leaving the map as it was.
 */
#include "vuq_simplify/boss_rib/removal/st_CheckTooLargeSideFaceOfRib.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckTooLargeSideFaceOfRib(const std::vector<AX_ELEMENT*>&, const st_ElementIdSet&, const st_ElementIdSet&,
                                  std::multimap<AX_ELEMENT*, AX_ELEMENT*>&)
{
    return AX_NOT_AVAILABLE("st_CheckTooLargeSideFaceOfRib");
}
