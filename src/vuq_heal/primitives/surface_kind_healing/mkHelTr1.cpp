/*
 * Heals one edge of a trimmed face through RunMember, with a free-edge projection and a spline
 * surface re-intersection for trimmed faces as its two callbacks.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_EdgeHealerFrame.h"

int mkHelTr1(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int bSkipFreeEdges, int16_t* asEdgeStatus,
             int16_t* asSurfStatus)
{
    hlheal::Member zMember{"mkHelTr1", {34, 21, 22, 17, 18, 19, 0, 20, 5, 0, 0, 0, 0}, hlheal::Rule::Standard, false,
        false,
        [&](AX_ELEMENT* pzUvc, int* pbHealed) {
            // A projection that fails leaves the surface to be refitted.
            const int iRc = hlheal::ProjectBadFreeEdge(adTol, pzEdge, pzFace, pzUvc, true, pbHealed);
            // Every nonzero projection code is folded into -200, so the original code is lost
            // here, whereas mkHelAn1 passes it on.
            return iRc != 0 ? -200 : 0;
        },
        [&](AX_ELEMENT*, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbHealed) {
            return hlheal::HealEdgeBySplSpl(adTol, hlheal::ReIntersect::InlineTrimmed, pzEdge, pzFace, pzA, pzB,
                                            asSurfStatus, pbHealed);
        }};
    return hlheal::RunMember(zMember, pzEdge, pzFace, bSkipFreeEdges, 0, asEdgeStatus);
}
