/*
 * Walks the vertex-edge uses of a vertex and keeps the running maximum of their gaps in a local
 * double, whose address travels through the list walker as an integer; the caller's output is
 * written only after the whole walk has succeeded.
 */
#include "vuq_heal/vertex_recovery/hl_GetMaxGapFromVertex2RelatedEdgeTerminal.h"

#include "vuq_heal/vertex_recovery/st_VertexEdgeGap.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

namespace {

// lMax carries the address of the caller's dMax, so it is valid only while that walk runs.
int st_RaiseMaxGap(AX_ELEMENT* pzVxe, int64_t lMax)
{
    return st_CheckVtxEdgGap(pzVxe, reinterpret_cast<double*>(lMax));
}

} // namespace

int hl_GetMaxGapFromVertex2RelatedEdgeTerminal(AX_ELEMENT* pzVertex, double* pdMaxGap)
{
    static const char* const acName = "hl_GetMaxGapFromVertex2RelatedEdgeTerminal";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pdMaxGap == nullptr)
            return ax_Fail(acName, -1, "NULL pointer");
        // Starts below any distance, so the first measured use replaces it: gaps of 0.05 and then
        // 0.03 leave 0.05.
        double dMax = -1.0;
        // Error mode 1: the first use that cannot be measured ends the walk.
        if (ax_DoForAllWithData(pzVertex, AX_LIST_VERTEX_VXE, st_RaiseMaxGap, 1, reinterpret_cast<int64_t>(&dMax)) !=
            0)
            return ax_Fail(acName, 11, "ax_DoForAllWithData");
        *pdMaxGap = dMax;
        return 0;
    });
}
