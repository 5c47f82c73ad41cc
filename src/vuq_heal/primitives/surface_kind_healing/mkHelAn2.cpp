/*
 * Heals the first edge of a pair through RunMember, with curve projection as one callback and a
 * validated re-intersection of two spline surfaces as the other.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_EdgeHealerFrame.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_ProjectCurveOntoSurface.h"

int mkHelAn2(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzNextEdge, AX_ELEMENT* pzFace,
             int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus, int16_t* asSurfStatus)
{
    (void)pzNextEdge;
    hlheal::Member zMember{"mkHelAn2", {14, 2, 3, 9, 8, 7, 17, 6, 5, 10, 15, 11, 16}, hlheal::Rule::Analytic, true,
        false,
        [&](AX_ELEMENT*, int* pbHealed) {
            const int iRc = hl_ProjectCurveOntoSurface(adTol, pzEdge, pzFace, pbHealed);
            // Only positive codes count as failures: 3 becomes 305, the last two digits naming
            // this step, while a negative answer becomes 0 and pbHealed alone tells the outcome.
            return iRc > 0 ? iRc * 100 + 5 : 0;
        },
        [&](AX_ELEMENT*, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbHealed) {
            return hlheal::HealEdgeBySplSpl(adTol, hlheal::ReIntersect::Validated, pzEdge, pzFace, pzA, pzB,
                                            asSurfStatus, pbHealed);
        }};
    return hlheal::RunMember(zMember, pzEdge, pzFace, bSkipFreeEdges, bHealMarked, asEdgeStatus);
}
