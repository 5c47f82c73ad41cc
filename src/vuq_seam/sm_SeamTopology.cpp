/*
 * Turns the array listings of loops and uv-curves into vectors and reads the edge, sense and end
 * vertices of one uv-curve. The listing functions share one shape: the access call fills an array,
 * TakeArray copies and frees it, and a failed call gives 1 with the caller's vector untouched.
 * sm_UvcWalk works alone on a single uv-curve.
 */
#include "vuq_seam/sm_SeamTopology.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetAllNonDegenUvcInLoop.h"
#include "vuq_utility/ax_Memory.h"

namespace {

void TakeArray(int n, AX_ELEMENT** apz, std::vector<AX_ELEMENT*>* pv)
{
    // A null array or a count of zero or less gives an empty range, so the vector is cleared
    // rather than left with old contents.
    pv->assign(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    ax_free(reinterpret_cast<void**>(&apz));
}

} // namespace

int sm_FaceLoops(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &n, &apz) != 0)
        return 1;
    TakeArray(n, apz, pv);
    return 0;
}

int sm_LoopUvcs(AX_ELEMENT* pzLoop, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &n, &apz) != 0)
        return 1;
    TakeArray(n, apz, pv);
    return 0;
}

int sm_LoopAllUvcs(AX_ELEMENT* pzLoop, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &n, &apz) != 0)
        return 1;
    TakeArray(n, apz, pv);
    return 0;
}

int sm_UvcWalk(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge, int* piDir, AX_ELEMENT** ppzBegin, AX_ELEMENT** ppzEnd)
{
    AX_ELEMENT *pzEdge = nullptr, *pzS = nullptr, *pzE = nullptr;
    int iDir = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 ||
        ax_GetEdgeVertices(pzEdge, &pzS, &pzE) != 0)
        return 1;
    // Any flag other than -1 counts as forward, so the choices below need to test only for 1.
    if (iDir != -1)
        iDir = 1;
    if (ppzEdge != nullptr)
        *ppzEdge = pzEdge;
    if (piDir != nullptr)
        *piDir = iDir;
    if (ppzBegin != nullptr)
        *ppzBegin = iDir == 1 ? pzS : pzE;
    if (ppzEnd != nullptr)
        *ppzEnd = iDir == 1 ? pzE : pzS;
    return 0;
}
