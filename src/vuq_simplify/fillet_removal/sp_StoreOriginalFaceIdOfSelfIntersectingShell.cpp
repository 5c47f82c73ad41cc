#include "vuq_simplify/fillet_removal/sp_StoreOriginalFaceIdOfSelfIntersectingShell.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_StoreOriginalFaceIdOfSelfIntersectingShell(_AX_BODY* /*pzBody*/, KspSelfIntersectingFacePairs* /*pzPairs*/)
{
    return AX_NOT_AVAILABLE("sp_StoreOriginalFaceIdOfSelfIntersectingShell");
}
