/*
 * Builds a new uv-curve that shares the source's edge and inserts it into another loop. Both
 * public functions go through one worker, which differs between them only in the direction it
 * writes and the end of the loop it inserts at. All lookups on the source and the target face come
 * before anything is created, so a failure there leaves the body as it was; later failures delete
 * the new uv-curve again.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_CopyUvc2NewLoop.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtuvdt.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_Copy(const char* acName, AX_ELEMENT* pzUvc, int64_t lLoop, bool bReversed)
{
    return KTP_STEP_GUARD(acName, [&] {
        AX_ELEMENT* pzLoop = reinterpret_cast<AX_ELEMENT*>(lLoop);
        if (pzUvc == nullptr || pzLoop == nullptr)
            KTP_RAISE(1, "NULL pointer");
        AX_ELEMENT* pzEdge = nullptr;
        int iSense = 0, iDir = 0;
        if (ax_gtuvdt2(pzUvc, &pzEdge, nullptr, nullptr, &iSense, &iDir) != 0 || pzEdge == nullptr)
            KTP_RAISE(11, "ax_gtuvdt2");
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            KTP_RAISE(11, "ax_GetUvc2DCurveGeometryPtr");
        AX_ELEMENT *pzFace = nullptr, *pzTSur = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            KTP_RAISE(12, "ax_GetLoopFace");
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            KTP_RAISE(12, "ax_GetFaceTSur");
        // Flipping the direction and inserting at the front belong together: a run a, b, c visited
        // in that order ends up as c, b, a, each traversed backwards. The sense is passed on
        // unchanged.
        if (bReversed)
            iDir = iDir == 1 ? -1 : iDir == -1 ? 1 : 0;
        AX_ELEMENT* pzNew = nullptr;
        if (ax_adduv2(pzTSur, pzEdge, nullptr, iDir, iSense, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 ||
            pzNew == nullptr)
            KTP_RAISE(13, "ax_adduv2");
        // A copy that does not reach the loop would hang on its edge.
        auto drop = [&] {
            if (ax_deluvc(1, pzNew) != 0)
                ax_ErrorClearHere(acName, 0, "ax_deluvc");
        };
        // A source without uv geometry, or with status 0, is still copied, just without a 2D
        // curve.
        if (iStatus != 0 && pz2D != nullptr && ax_AttachUvcGeometry(pzNew, pz2D, iStatus) != 0) {
            drop();
            KTP_RAISE(14, "ax_AttachUvcGeometry");
        }
        if ((bReversed ? ax_PushFrontUvc(pzNew, pzLoop) : ax_PushBackUvc(pzNew, pzLoop)) != 0) {
            drop();
            KTP_RAISE(15, bReversed ? "ax_PushFrontUvc" : "ax_PushBackUvc");
        }
        return 0;
    });
}

} // namespace

int ax_CopyUvc2NewLoopInSameOrder(AX_ELEMENT* pzUvc, int64_t lLoop)
{
    return st_Copy("ax_CopyUvc2NewLoopInSameOrder", pzUvc, lLoop, false);
}

int ax_CopyUvc2NewLoopInReversedOrder(AX_ELEMENT* pzUvc, int64_t lLoop)
{
    return st_Copy("ax_CopyUvc2NewLoopInReversedOrder", pzUvc, lLoop, true);
}
