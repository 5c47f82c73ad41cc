/*
 * Heals the edges along the first outer loop of a face, pairing each with its successor through
 * mkHelFu2. It enters the shared walk at HealEdgesOfLoop, below the loop visitor, so inner loops
 * are not visited.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace.h"

#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace_internal.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

// Only the outer loop runs along the surface's sides; the inner loops of a
// face of kind 3 were healed as trimmed loops before.
int mkHelFul(const double adTol[3], AX_ELEMENT* pzFace, int bSelfInt, MkHelMarks* pzMarks)
{
    const char* const acName = "mkHelFul";
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int32_t nStack = 0;
    // The depth is taken before the query so that records it leaves for a face without outer loop
    // can be removed; that case is a normal answer here.
    erGetNum(&nStack);
    AX_ELEMENT* pzLoop = nullptr;
    const int iLoop = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop);
    if (iLoop == AX_OUTER_LOOP_NO_LOOP || iLoop == AX_OUTER_LOOP_NONE) {
        erClearTo(nStack);
        return 0;
    }
    if (iLoop != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
    if (pzLoop == nullptr)
        return 0;
    AX_ELEMENT *pzFirst = nullptr, *pzNext = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
        return ax_Fail(acName, 12, "ax_GetLoopFirstUvc");
    if (pzFirst == nullptr)
        return 0;
    if (ax_GetUvcNextInLoop(pzFirst, &pzNext) != 0)
        return ax_Fail(acName, 13, "ax_GetUvcNextInLoop");
    // A loop of one uv-curve is left alone, because there is no second edge to pair.
    if (pzNext == nullptr || pzNext == pzFirst)
        return 0;
    // No one-edge healer is needed, since only the loop visitor calls pfOne and it is bypassed
    // here.
    mkhel::MK_HEL_DATA z{{adTol[0], adTol[1], adTol[2]}, pzFace, bSelfInt, 0, pzMarks, acName, nullptr, mkHelFu2,
                         nullptr, "mkHelFu2"};
    if (const int iRc = mkhel::HealEdgesOfLoop(pzLoop, &z))
        ax_Warn(acName, iRc, "ax_DoForAllWithDataByTableCheck");
    return 0;
}
