/*
 * Returns the not-available code without looking at the arguments, so the face set and the list of
 * pieces stay as they were.
 */
#include "vuq_simplify/boss_rib/removal/st_DivideOrgFaceInto2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideOrgFaceInto2(int, AX_ELEMENT* const*, st_ElementIdSet*, AX_ELEMENT*, AX_ELEMENT*,
    const std::pair<AX_ELEMENT*, AX_ELEMENT*>&, const std::pair<AX_ELEMENT*, AX_ELEMENT*>&, AX_ELEMENT* const[2],
    std::vector<AX_ELEMENT*>*)
{
    return AX_NOT_AVAILABLE("st_DivideOrgFaceInto2");
}
