#include "vuq_simplify/fillet_removal/sp_ExtendFaceToShellIncludingNonFreeEdge.h"

#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShellIncludingNonFreeEdge.h"

int sp_ExtendFaceToShellIncludingNonFreeEdge(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace0,
                                             int nFace1, AX_ELEMENT* const* apzFace1, double dExtendDistance,
                                             int fModifyTargetFace, int fAddFFIEdgeToExtendingFace,
                                             int fOpenEndAtFreeEdge, int* pnFace0Out, AX_ELEMENT*** papzFace0Out,
                                             int* pnFace1Out, AX_ELEMENT*** papzFace1Out, int* pfNoIntersection)
{
    return sp_ExtendFaceToShellIncludingNonFreeEdge2(nEdge, apzEdge, apzFace0, nFace1, apzFace1, dExtendDistance,
                                                     fModifyTargetFace, fAddFFIEdgeToExtendingFace,
                                                     fOpenEndAtFreeEdge, /*fExtendAllDirection=*/0, /*fMerge=*/1,
                                                     pnFace0Out, papzFace0Out, pnFace1Out, papzFace1Out,
                                                     pfNoIntersection);
}
