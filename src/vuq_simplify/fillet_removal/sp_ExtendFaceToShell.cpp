#include "vuq_simplify/fillet_removal/sp_ExtendFaceToShell.h"

#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShell.h"

int sp_ExtendFaceToShell(int nEdge, AX_ELEMENT* const* apzEdge, int nFace1in, AX_ELEMENT* const* apzFace1in,
                         double dExtendDistance, int fModifyTargetFace, int fOpenEndAtFreeEdge,
                         int* piNoIntersection)
{
    return sp_ExtendFaceToShell(nEdge, apzEdge, nFace1in, apzFace1in, dExtendDistance, fModifyTargetFace,
                                /*fAddFFIEdgeToExtendingFace=*/1, /*fDivideSelfIntFace=*/0, fOpenEndAtFreeEdge,
                                /*fStitchSideEdge=*/1, /*fRemoveFilletWorkEdge=*/1, /*fKeepNewIsoEdge=*/0,
                                piNoIntersection, nullptr);
}
