/*
 * Looks for a uv-curve that lacks precise 2D geometry, in one loop or over a face's loops. The
 * face query asks the loop query for each loop in turn, and both stop at the first hit.
 */
#include "vuq_check/items/ax_LoopHasEdgeWithoutUv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

enum : int { ST_UV_PRECISE = 1 };

}  // namespace

int ax_LoopHasEdgeWithoutUv(AX_ELEMENT* pzLoop, int* pbHas)
{
    static const char* const acName = "ax_LoopHasEdgeWithoutUv";
    if (pbHas == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbHas = 0;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    // The answer is already 0 here, so a null loop returns 11 with *pbHas at 0.
    if (pzLoop == nullptr || ax_GetLoopAllUVc(pzLoop, &n, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopAllUVc");
    for (int i = 0; i < n && zUvc.Get() != nullptr; ++i) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(zUvc[i], &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 12, "ax_GetUvc2DCurveGeometryPtr");
        // Either sign is enough: a curve that is present but has another status counts as missing
        // too.
        if (iStatus != ST_UV_PRECISE || pz2D == nullptr) {
            *pbHas = 1;
            break;
        }
    }
    return 0;
}

int ax_FaceHasEdgeWithoutUv(AX_ELEMENT* pzFace, int* pbHas)
{
    static const char* const acName = "ax_FaceHasEdgeWithoutUv";
    if (pbHas == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbHas = 0;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (pzFace == nullptr || ax_GetFaceAllLoop(pzFace, &n, zLoop.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    // The loop query resets *pbHas on each call; testing it before the next call keeps a hit from
    // being overwritten by a later loop. A face without loops answers 0.
    for (int i = 0; i < n && zLoop.Get() != nullptr && *pbHas == 0; ++i)
        if (ax_LoopHasEdgeWithoutUv(zLoop[i], pbHas) != 0)
            return ax_Fail(acName, 12, "ax_LoopHasEdgeWithoutUv");
    return 0;
}
