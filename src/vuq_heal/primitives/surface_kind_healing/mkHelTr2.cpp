/*
 * Heals the first edge of a pair on a trimmed face, and keeps the checking flag that this healing
 * uses. RunMember gets a curve projection and a heal callback that first tests whether the edge is
 * still bad.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_EdgeHealerFrame.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_ProjectCurveOntoSurface.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <atomic>

namespace {
// One flag for the whole process: setting it affects healers on every thread, and the atomic only
// makes single reads and writes whole.
std::atomic<int> s_bHealTrimEdgeCheck{0};
}

int hl_GetHealTrimEdgeCheckFlag() { return s_bHealTrimEdgeCheck.load(); }
void hl_SetHealTrimEdgeCheckFlag(int bCheck) { s_bHealTrimEdgeCheck.store(bCheck); }

int mkHelTr2(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzNextEdge, AX_ELEMENT* pzFace,
             int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus, int16_t* asSurfStatus)
{
    (void)pzNextEdge;
    // Read once at entry, so a change of the flag during the call does not reach this edge.
    const int bCheck = hl_GetHealTrimEdgeCheckFlag();
    hlheal::Member zMember{"mkHelTr2", {13, 2, 3, 9, 8, 7, 17, 6, 5, 10, 15, 11, 16}, hlheal::Rule::Trimmed, true,
        false,
        [&](AX_ELEMENT*, int* pbHealed) {
            const int iRc = hl_ProjectCurveOntoSurface(adTol, pzEdge, pzFace, pbHealed);
            return iRc > 0 ? iRc * 100 + 5 : 0;
        },
        [&](AX_ELEMENT*, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbHealed) {
            *pbHealed = 0;
            int bBad = 0;
            // Only an edge reported as bad is changed; otherwise the step ends with 0 and pbHealed
            // still 0. A failed test gives 51.
            if (hl_IsBadEdge4(adTol, -1.0, ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr), 0, pzEdge, &bBad) != 0)
                return 51;
            if (bBad != 1)
                return 0;
            return hlheal::HealEdgeOnTrimmedSurface(adTol, pzEdge, pzFace, pzA, pzB, bHealMarked, bCheck,
                                                    asSurfStatus, pbHealed);
        }};
    return hlheal::RunMember(zMember, pzEdge, pzFace, bSkipFreeEdges, bHealMarked, asEdgeStatus);
}
