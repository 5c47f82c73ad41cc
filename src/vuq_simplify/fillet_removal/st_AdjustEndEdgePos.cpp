/*
 * Decides which slot a fillet face's only known end edge belongs to, by where it lies in the loop.
 * The stretch between the end of side 1 and the start of side 2 is compared with the edge, and
 * iCircularDir tells which end that stretch stands for. With direction 1 an edge on the stretch
 * moves to the second slot; with direction 0 an edge off it does. The pair is changed only after
 * the loop queries succeeded.
 */
#include "vuq_simplify/fillet_removal/st_AdjustEndEdgePos.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// Whether the end edge lies on the stretch from pzFrom to pzTo.
bool st_IsOnStretch(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo, AX_ELEMENT* pzEndEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllUvcBetween2Uvc(pzFrom, pzTo, &n, &apz) != 0)
        AX_RAISE("ax_GetAllUvcBetween2Uvc");
    // The handles are copied and the array is freed first, so the raise and the early return below
    // leave nothing to clean up.
    std::vector<AX_ELEMENT*> vpz;
    for (int i = 0; apz != nullptr && i < n; ++i)
        vpz.push_back(apz[i]);
    void* pv = apz;
    ax_free(&pv);
    for (AX_ELEMENT* pzUvc : vpz) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
            AX_RAISE("ax_GetUvcEdge");
        if (pzEdge == pzEndEdge)
            return true;
    }
    return false;
}

} // namespace

int st_AdjustEndEdgePos(int iCircularDir, int nSide1Part, AX_ELEMENT* const* apzSide1Part, int nSide2Part,
                        AX_ELEMENT* const* apzSide2Part, AX_ELEMENT* apzEndEdge[2])
{
    static const char* const acName = "st_AdjustEndEdgePos";
    if (apzEndEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Tested before the side parts, so a pair that needs no decision succeeds even when those are
    // missing.
    if (apzEndEdge[0] == nullptr || apzEndEdge[1] != nullptr)
        return 0;
    if (nSide1Part < 1 || nSide2Part < 1 || apzSide1Part == nullptr || apzSide2Part == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        // Each part takes two entries, so with three parts the last uv curve of side 1 is at index
        // 5.
        AX_ELEMENT* pzLastSide1 = apzSide1Part[2 * nSide1Part - 1];
        AX_ELEMENT* pzFirstSide2 = apzSide2Part[0];
        AX_ELEMENT* pzAfter = nullptr;
        if (ax_GetUvcNextInLoop(pzLastSide1, &pzAfter) != 0)
            AX_RAISE("ax_GetUvcNextInLoop");
        bool bMove = false;
        // Needs its own case: pzAfter would be the start of side 2 and pzBefore the end of side 1,
        // so the range between them would run around the sides instead of covering the empty gap.
        if (pzAfter == pzFirstSide2) {
            // No stretch between the sides there.
            bMove = iCircularDir == 0;
        } else {
            AX_ELEMENT* pzBefore = nullptr;
            if (ax_GetUvcPrevInLoop(pzFirstSide2, &pzBefore) != 0)
                AX_RAISE("ax_GetUvcPrevInLoop");
            bMove = st_IsOnStretch(pzAfter, pzBefore, apzEndEdge[0]) ? iCircularDir == 1 : iCircularDir == 0;
        }
        if (bMove) {
            apzEndEdge[1] = apzEndEdge[0];
            apzEndEdge[0] = nullptr;
        }
        return 0;
    });
}
