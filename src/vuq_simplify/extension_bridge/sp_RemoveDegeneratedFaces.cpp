/*
 * Hands faces, looked up by id, to the degenerate-face removal and builds an edge of zero length
 * at a vertex. The two functions share no state. The removal treats an id as a hint that may be
 * out of date, while the edge builder reports each failed step through ax_Fail.
 */
#include "vuq_simplify/extension_bridge/sp_RemoveDegeneratedFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

namespace {

// The removal repeats on the faces it changed, three levels deep.
const int REMOVAL_DEPTH = 3;
// Curve kind of ax_AddEdge2: general and degenerate.
const int KIND_DEGENERATE = 7;

} // namespace

int sp_RemoveDegeneratedFaces(double dTol, const std::vector<int32_t>& viFaceId)
{
    static const char* const acName = "sp_RemoveDegeneratedFaces";
    for (int32_t iId : viFaceId) {
        AX_ELEMENT* pzFace = nullptr;
        // An earlier removal can already have deleted this face, so a failed lookup is normal here
        // and its error entry is cleared instead of being left for the caller.
        if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr) {
            erClear();
            continue;
        }
        int bRemoved = 0;
        if (ax_RemoveDegeneratedFace2(dTol, pzFace, REMOVAL_DEPTH, &bRemoved) != 0)
            ax_Warn(acName, 99, "ax_RemoveDegeneratedFace2");
    }
    return 0;
}

int sp_CreateDegenEdge(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "sp_CreateDegenEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzVertex == nullptr || ppzEdge == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzEdge = nullptr;
        double p[3] = {0, 0, 0};
        if (const int iRc = ax_GetVertexGeometry(pzVertex, p))
            return ax_Fail(acName, iRc, "ax_GetVertexGeometry");
        // Two poles x, y, z, weight, both at the vertex. With order 2 they need 2 + 2 = 4 knots,
        // and the clamped 0, 0, 1, 1 makes each parameter from 0 to 1 give the same point.
        const double adPoint[8] = {p[0], p[1], p[2], 1.0, p[0], p[1], p[2], 1.0};
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        int iMax = 0;
        if (const int iRc = ax_mxegid2(&iMax))
            return ax_Fail(acName, iRc, "ax_mxegid2");
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ax_AddEdge2(iMax + 1, 0, 0, 0, 0, 0, 0, KIND_DEGENERATE, 0, 0, 0, 4, 2, 2, adKnot, adPoint,
                                        nullptr, &pzEdge))
            return ax_Fail(acName, iRc, "ax_AddEdge2");
        *ppzEdge = pzEdge;
        // The edge has already been handed out through ppzEdge, so the caller can still reach it
        // when this step fails.
        if (const int iRc = ax_AttachVertexToEdge(pzEdge, pzVertex, pzVertex))
            return ax_Fail(acName, iRc, "ax_AttachVertexToEdge");
        return 0;
    });
}
