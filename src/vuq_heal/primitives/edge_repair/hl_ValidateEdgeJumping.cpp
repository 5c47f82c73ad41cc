/*
 * Collects the faces of an edge, runs the position test on them and reduces its state to a yes or
 * no; an undecided position counts as no jump.
 */
#include "vuq_heal/primitives/edge_repair/hl_ValidateEdgeJumping.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_heal/primitives/edge_repair/hl_ValidateEdgeNewPosition.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

int hl_ValidateEdgeJumping(const double adTol[3], AX_ELEMENT* pzEdge, const NW_CURVE* pzNewCurve, int* pbJumps)
{
    static const char* const acName = "hl_ValidateEdgeJumping";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbJumps != nullptr)
            *pbJumps = 0;
        int nFace = 0;
        AX_ELEMENT** ppzFace = nullptr;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, &ppzFace) != 0)
            return ax_Fail(acName, 25, "ax_GetEdgeAllFace");
        int iState = HL_POSITION_ACCEPTABLE;
        // The 0 leaves out the check of the new curve itself, so only the way to it is tested. An
        // edge without faces fails here, since the test needs at least one.
        const int iRc = hl_ValidateEdgeNewPosition(adTol, pzEdge, pzNewCurve, 0, nFace, ppzFace, &iState);
        // The list is released before the result is looked at, so a failed test frees it too.
        void* pv = ppzFace;
        if (pv != nullptr)
            ax_free(&pv);
        if (iRc != 0)
            return ax_Fail(acName, 35, "hl_ValidateEdgeNewPosition");
        if (pbJumps != nullptr)
            *pbJumps = iState == HL_POSITION_JUMPS_EDGE ? 1 : 0;
        return 0;
    });
}
