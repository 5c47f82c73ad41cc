/*
 * Heals one edge of a planar face through RunMember, with projection onto the plane and
 * hl_HealEdgeOnPlaneSurf as its two callbacks.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_EdgeHealerFrame.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPlaneSurf.h"

#include "vuq_utility/ax_ErrorUtil.h"

int mkHelPl1(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int bSkipFreeEdges, int16_t* asEdgeStatus,
             int16_t* asSurfStatus)
{
    const char* const acName = "mkHelPl1";
    hlheal::Member zMember{acName, {11, 1, 2, 3, 4, 5, 0, 6, 7, 8, 0, 10, 0}, hlheal::Rule::Plane1, false, true,
        [&](AX_ELEMENT*, int* pbHealed) {
            const int iRc = hlheal::ProjectCurveOntoPlane(adTol, pzEdge, pzFace, pbHealed);
            // A negative answer is logged and turned into 0, so the projection's refusal does not
            // count as an error of this step.
            if (iRc < 0) {
                ax_Warn(acName, iRc, "hl_ProjectCurveOntoPlane");
                return 0;
            }
            // The step number 7 goes into the last two digits, so code 2 comes back as 207.
            return iRc != 0 ? iRc * 100 + 7 : 0;
        },
        [&](AX_ELEMENT*, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbHealed) {
            return hl_HealEdgeOnPlaneSurf(adTol, pzEdge, pzA, pzB, pzFace, pbHealed, asSurfStatus);
        }};
    return hlheal::RunMember(zMember, pzEdge, pzFace, bSkipFreeEdges, 0, asEdgeStatus);
}
