/*
 * Decides whether a uv-curve's edge is used by no face, by stepping from the uv-curve to its edge
 * and counting the faces which that edge reports.
 */
#include "vuq_topology/edge_sequence/ax_IsWireFrameUvc.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/ax_Memory.h"

int ax_IsWireFrameUvc(AX_ELEMENT* pzUvc, int* pbWire)
{
    return KTP_STEP_GUARD("ax_IsWireFrameUvc", [&] {
        if (pzUvc == nullptr || pbWire == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *pbWire = 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            KTP_RAISE(11, "ax_GetUvcEdge");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iRc = ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace);
        // Freed before the return code is looked at, so that the failing way out releases the
        // array too; only the count is needed afterwards.
        void* pv = apzFace;
        ax_free(&pv);
        if (iRc != 0)
            KTP_RAISE(11, "ax_GetEdgeAllFace");
        *pbWire = nFace == 0 ? 1 : 0;
        return 0;
    });
}
