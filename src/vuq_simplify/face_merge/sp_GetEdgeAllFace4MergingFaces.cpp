/*
 * Collects the faces at an edge, with the uv-curves by which they meet it, in two parallel arrays.
 * It goes from each uv-curve up to its loop and face and uses the loop's rank in the face to
 * choose the front or the back of the arrays. The outputs are filled along the way, so a failure
 * can leave a partial result that the caller still has to free.
 */
#include "vuq_simplify/face_merge/sp_GetEdgeAllFace4MergingFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int sp_GetEdgeAllFace4MergingFaces(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** papzUvc, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "sp_GetEdgeAllFace4MergingFaces";
    if (pnFace == nullptr || papzUvc == nullptr || papzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnFace = 0;
    *papzUvc = nullptr;
    *papzFace = nullptr;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // At least one slot is requested, so an edge without uv-curves gives two allocated arrays and
    // a count of 0.
    const size_t nRoom = nUvc > 0 ? static_cast<size_t>(nUvc) : 1;
    void* pv = nullptr;
    if (ax_calloc(nRoom, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    *papzUvc = static_cast<AX_ELEMENT**>(pv);
    pv = nullptr;
    if (ax_calloc(nRoom, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 13, "ax_calloc");
    *papzFace = static_cast<AX_ELEMENT**>(pv);
    AX_ELEMENT** apzUvc = *papzUvc;
    AX_ELEMENT** apzFace = *papzFace;
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzUvc = zUvc[static_cast<size_t>(i)];
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcFace");
        AX_ELEMENT* pzFace = nullptr;
        if (pzLoop != nullptr && ax_GetLoopFace(pzLoop, &pzFace) != 0)
            return ax_Fail(acName, 22, "ax_GetUvcFace");
        // Skipping leaves no gap, because the write position comes from *pnFace and not from i.
        if (pzFace == nullptr)
            continue;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzFirst) != 0)
            return ax_Fail(acName, 23, "ax_GetFaceFirstLoop");
        const int n = *pnFace;
        if (pzFirst == pzLoop) {
            apzUvc[n] = pzUvc;
            apzFace[n] = pzFace;
        } else {
            // The shift runs from the back so that no entry is overwritten before it is moved.
            // With n = 2, slot 1 moves to 2, then 0 to 1, and slot 0 is free for the new pair.
            for (int k = n; k > 0; --k) {
                apzUvc[k] = apzUvc[k - 1];
                apzFace[k] = apzFace[k - 1];
            }
            apzUvc[0] = pzUvc;
            apzFace[0] = pzFace;
        }
        *pnFace = n + 1;
    }
    return 0;
}
