#include "vuq_simplify/boss_rib/removal/st_CreateNewFaceFromConnectingEdges.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateNewFaceFromConnectingEdges(const st_ExcludeOneRelatedRegionFromPlanarFace&, AX_ELEMENT*, AX_ELEMENT*,
    AX_ELEMENT*, const st_UvcRegion&, const st_UvcRegion&, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_CreateNewFaceFromConnectingEdges");
}
