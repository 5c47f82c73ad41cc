/*
 * Moves vertices back to their curve ends, then fits curve ends to the vertices, for one body or
 * for every loaded body. When division is asked for, a curve-modify callback gathers the ids of
 * the affected faces in a set while these two passes run. The ids are copied out and the
 * callback's scope ends before the division receives them.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/ax_AdjustVertexAll.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_FitEdgeToVtxInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_RecalcGapTerminalInBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

enum : int { DIVISION_LEVEL = 3 };

// The faces of the modified curve's edge go into the id set.
int st_CurveModifyCallBack(AX_ELEMENT* pzCurve, void* pUserData)
{
    static const char* const acName = "st_CurveModifyCallBack";
    return KXU_GUARD_RC(acName, 99, [&] {
        auto* pSet = static_cast<std::set<int32_t>*>(pUserData);
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0)
            return ax_Fail(acName, 11, "ax_GetCurveEdge");
        // A curve that belongs to no edge has no faces to note, which is no failure.
        if (pzEdge == nullptr || pSet == nullptr)
            return 0;
        int bDegen = 0;
        if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
            return ax_Fail(acName, 12, "ax_IsEdgeDegenCurve");
        if (bDegen != 0)
            return 0;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 13, "ax_GetEdgeAllUvc");
        // An edge between two faces adds two ids. If both of its uv-curves lie on one face, as at
        // a seam, the set keeps that id once.
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            int32_t iId = -1;
            if (ax_GetUvcFace(zUvc[static_cast<size_t>(i)], &pzFace) != 0)
                return ax_Fail(acName, 21, "ax_GetUvcFace");
            if (pzFace != nullptr && ax_getidx(pzFace, &iId) == 0)
                pSet->insert(iId);
        }
        return 0;
    });
}

// Fits the body entry to the signature of the model walk, whose 64-bit user value is reduced to 0
// or 1.
int st_AdjustVertexOfBody(AX_ELEMENT* pzBody, int64_t lDivide)
{
    return ax_AdjustVertexInBody2(pzBody, lDivide != 0 ? 1 : 0);
}

}  // namespace

int ax_AdjustVertexInBody2(AX_ELEMENT* pzBody, int bDivide)
{
    static const char* const acName = "ax_AdjustVertexInBody";
    return KXU_GUARD_RC("ax_AdjustVertexInBody2", 99, [&] {
        // Both are declared outside the inner block: the callback writes to the set through a raw
        // pointer, so the set must outlive it, and the division reads the vector after the
        // callback is gone.
        std::set<int32_t> setFaceId;
        std::vector<int32_t> viFaceId;
        {
            vuq::KacElementModifyCallBack zCallBack;
            if (bDivide != 0)
                zCallBack.Set(AX_MODIFY_KIND_CURVE, st_CurveModifyCallBack, &setFaceId);
            // The vertices come first, because the fitting below takes their positions as its
            // goal. In the other order curve ends would be fitted to vertices that may still move.
            if (ax_RecalcGapTerminalInBody(pzBody) != 0)
                return ax_Fail(acName, 1, "ax_RecalcGapTerminalInBody");
            if (ax_FitEdgeToVtxInBody(pzBody) != 0)
                return ax_Fail(acName, 2, "ax_FitEdgeToVtxInBody");
            // The set is ordered, so the ids reach the division ascending and without repeats.
            viFaceId.assign(setFaceId.begin(), setFaceId.end());
        }
        if (bDivide == 0 || viFaceId.empty())
            return 0;
        if (ax_DivideSelfIntFaceInBodyWithFilter(pzBody, DIVISION_LEVEL, static_cast<int>(viFaceId.size()),
                                                 viFaceId.data()) != 0)
            return ax_Fail(acName, 3, "ax_DivideSelfIntFaceInBodyWithFilter");
        return 0;
    });
}

int ax_AdjustVertexInBody(AX_ELEMENT* pzBody)
{
    return ax_AdjustVertexInBody2(pzBody, 0);
}

int ax_AdjustVertexAll2(int bDivide)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_AdjustVertexOfBody, 0, bDivide);
}

int ax_AdjustVertexAll()
{
    return ax_AdjustVertexAll2(0);
}
