/*
 * Heals one edge of a face by handing RunMember two callbacks, one that projects a bad free edge
 * onto the face's surface and one that heals the edge between two further elements by spline
 * surfaces.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_EdgeHealerFrame.h"

int mkHelAn1(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int bSkipFreeEdges, int16_t* asEdgeStatus,
             int16_t* asSurfStatus)
{
    // The callbacks capture the arguments by reference, so zMember must not be kept beyond this
    // call.
    hlheal::Member zMember{"mkHelAn1", {34, 21, 22, 17, 18, 19, 0, 20, 5, 0, 0, 0, 0}, hlheal::Rule::Standard, false,
        false,
        [&](AX_ELEMENT* pzUvc, int* pbHealed) {
            const int iRc = hlheal::ProjectBadFreeEdge(adTol, pzEdge, pzFace, pzUvc, false, pbHealed);
            return iRc;  // a failure comes back as it is
        },
        [&](AX_ELEMENT*, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbHealed) {
            return hlheal::HealEdgeBySplSpl(adTol, hlheal::ReIntersect::InlineAnalytic, pzEdge, pzFace, pzA, pzB,
                                            asSurfStatus, pbHealed);
        }};
    // The 0 stands where the two-edge healers pass bHealMarked.
    return hlheal::RunMember(zMember, pzEdge, pzFace, bSkipFreeEdges, 0, asEdgeStatus);
}
