/*
 * Answers every call with the not-available code and leaves *psetFace as it was.
 */
#include "vuq_simplify/boss_rib/removal/st_CollectSideFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CollectSideFace(const std::vector<AX_ELEMENT*>&, AX_ELEMENT*, st_ElementIdSet*)
{
    return AX_NOT_AVAILABLE("st_CollectSideFace");
}
