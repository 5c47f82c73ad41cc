/*
 * Reads none of its loops, face, pairs or connecting edges; the result is whatever
 * AX_NOT_AVAILABLE yields for the name.
 */
#include "vuq_simplify/boss_rib/removal/st_MergeInnerLoopsInto1.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MergeInnerLoopsInto1(int, AX_ELEMENT* const*, AX_ELEMENT*, const std::pair<AX_ELEMENT*, AX_ELEMENT*>&,
    const std::pair<AX_ELEMENT*, AX_ELEMENT*>&, AX_ELEMENT* const[2])
{
    return AX_NOT_AVAILABLE("st_MergeInnerLoopsInto1");
}
