/*
 * Heals the first edge of a pair on a surface whose sides bound the face, using RunMember with a
 * curve projection and HealEdgeOnFullBndSurface as its two callbacks.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_EdgeHealerFrame.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_ProjectCurveOntoSurface.h"

int mkHelFu2(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzNextEdge, AX_ELEMENT* pzFace,
             int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus, int16_t* asSurfStatus)
{
    (void)pzNextEdge;
    hlheal::Member zMember{"mkHelFu2", {13, 2, 3, 9, 8, 7, 16, 6, 5, 10, 14, 12, 15}, hlheal::Rule::FullBnd, true,
        false,
        [&](AX_ELEMENT*, int* pbHealed) {
            const int iRc = hl_ProjectCurveOntoSurface(adTol, pzEdge, pzFace, pbHealed);
            // A positive code 2 becomes 205; negative answers become 0.
            return iRc > 0 ? iRc * 100 + 5 : 0;
        },
        [&](AX_ELEMENT*, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int*) {
            // This heal takes no healed flag, so the flag handed to the callback is left
            // untouched.
            return hlheal::HealEdgeOnFullBndSurface(adTol, pzEdge, pzFace, pzA, pzB, asSurfStatus);
        }};
    return hlheal::RunMember(zMember, pzEdge, pzFace, bSkipFreeEdges, bHealMarked, asEdgeStatus);
}
