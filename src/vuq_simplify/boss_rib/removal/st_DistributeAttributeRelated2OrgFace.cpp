/*
 * Touches neither face and returns the not-available code, which callers see as a failure.
 */
#include "vuq_simplify/boss_rib/removal/st_DistributeAttributeRelated2OrgFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DistributeAttributeRelated2OrgFace(AX_ELEMENT*, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_DistributeAttributeRelated2OrgFace");
}
