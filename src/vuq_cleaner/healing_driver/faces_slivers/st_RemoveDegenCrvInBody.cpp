/*
 * Deletes edges whose curve is flagged degenerate, and then faces that have no loop left. Edges
 * come first in both entry paths, because deleting an edge can empty a loop and so leave its face
 * without one. For a whole body the list walkers call the per-element functions. For a given set
 * of faces the ids of faces and edges are noted before the first deletion, and each element is
 * looked up again by id just before it is handled. A degenerate edge that forms a vertex loop is
 * recognised by its first UV curve and is left in place.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/st_RemoveDegenCrvInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <utility>
#include <vector>

namespace {

// A face with create status 3 stays even when it has no loop, so st_RemoveEmptyFace tests the
// status before it looks at the loops.
enum : int { LOOP_TYPE_VERTEX = 2, FACE_CREATE_KEPT = 3 };

int st_RemoveEmptyFaceOfList(AX_ELEMENT* pzFace)
{
    // The walker passes the face by value while st_RemoveEmptyFace nulls the pointer it is given,
    // so the nulling ends at this local copy.
    return st_RemoveEmptyFace(&pzFace);
}

// The element of the id when it is still the one meant.
template <int (*Find)(int, AX_ELEMENT**)>
AX_ELEMENT* st_Again(int32_t iId, AX_ELEMENT* pzMeant)
{
    // The pointer in pzMeant is only compared and not read through, since its element may already
    // be deleted.
    AX_ELEMENT* pz = nullptr;
    // A found id is not enough: if it now leads to another element, the answer is null as well.
    if (Find(iId, &pz) != 0 || pz != pzMeant) {
        // A miss is an expected outcome after a deletion, so the error it left behind is cleared
        // rather than reported later as a failure.
        erClear();
        return nullptr;
    }
    return pz;
}

}  // namespace

int st_IsEdgeInVertexLoop(AX_ELEMENT* pzEdge, int* pbInVertexLoop)
{
    static const char* const acName = "st_IsEdgeInVertexLoop";
    if (pbInVertexLoop == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbInVertexLoop = 0;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return ax_Fail(acName, 2, "ax_GetEdgeFirstUvc");
    // An edge without any UV curve is not in a vertex loop. The output stays 0, and the caller is
    // then free to delete the edge if it is degenerate.
    if (pzUvc == nullptr)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return ax_Fail(acName, 3, "ax_GetUvcLoop");
    if (pzLoop == nullptr)
        return 0;
    int iType = 0;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(acName, 10, "ax_GetLoopType");
    if (iType != LOOP_TYPE_VERTEX)
        return 0;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
        return ax_Fail(acName, 10, "ax_GetUvcNextInEdge");
    // The uses of an edge form a ring, so a UV curve that is its own successor is the only use.
    // Any other successor means a second use, which is an error for a vertex loop's edge.
    if (pzNext != pzUvc)
        return ax_Fail(acName, 11, "A degenerated edge is shared.");
    *pbInVertexLoop = 1;
    return 0;
}

int st_CheckAndRemoveDegenEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_CheckAndRemoveDegenEdge";
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    // Without a curve there is no flag to judge by, so the edge stays and the result is 0.
    if (pzCurve == nullptr)
        return 0;
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return ax_Fail(acName, iRc, "ax_GetCurveDegenFlag");
    if (iDegen != 1)
        return 0;
    int bInVertexLoop = 0;
    // A failure here, including a shared vertex-loop edge, returns before the deletion, so an edge
    // in doubt is kept. The inner code is replaced by 100.
    if (st_IsEdgeInVertexLoop(pzEdge, &bInVertexLoop) != 0)
        return ax_Fail(acName, 100, "st_IsEdgeInVertexLoop");
    if (bInVertexLoop != 0)
        return 0;
    if (const int iRc = ax_dlega2(0, 1, pzEdge))
        return ax_Fail(acName, iRc, "ax_dlega2");
    return 0;
}

int st_RemoveEmptyFace(AX_ELEMENT** ppzFace)
{
    static const char* const acName = "st_RemoveEmptyFace";
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(*ppzFace, &iStatus) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceCreateStatus");
    if (iStatus == FACE_CREATE_KEPT)
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(*ppzFace, &pzLoop) != 0)
        return ax_Fail(acName, 12, "ax_GetFaceFirstLoop");
    if (pzLoop != nullptr)
        return 0;
    if (ax_dlfcal(0, *ppzFace) != 0)
        return ax_Fail(acName, 13, "ax_dlfcal");
    *ppzFace = nullptr;
    return 0;
}

int st_RemoveDegenCrvInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveDegenCrvInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // This walk has to finish before the face walk, which tests for loops that the edge deletions
    // may have taken away.
    if (ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_CheckAndRemoveDegenEdge, 0, 0, 100) != 0)
        return ax_Fail(acName, 11, "st_CheckAndRemoveDegenEdge");
    if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_FACE, st_RemoveEmptyFaceOfList, 0) != 0)
        return ax_Fail(acName, 12, "st_RemoveEmptyFace");
    return 0;
}

int ax_RemoveDegenCrvAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_RemoveDegenCrvInBody, 0);
}

// Edges and faces are taken again by id before each step: a deletion merges
// vertices and may take loops with it.
int ax_RemoveDegenCrvInFaces(int* pnFace, AX_ELEMENT** apzFace)
{
    static const char* const acName = "ax_RemoveDegenCrvInFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnFace == nullptr)
            throw KxuRuntimeError("pnFace != 0", __FILE__, __LINE__);
        const int nFace = *pnFace;
        // The count is tested before the array, so a null array is accepted together with a count
        // of 0 or less.
        if (nFace <= 0)
            return 0;
        if (apzFace == nullptr)
            throw KxuRuntimeError("ppzFace != 0", __FILE__, __LINE__);
        // Null slots keep the id -1, which keeps this vector index for index in step with apzFace.
        std::vector<int32_t> viFaceId(static_cast<size_t>(nFace), -1);
        std::vector<AX_ELEMENT*> vpzLive;
        for (int i = 0; i < nFace; ++i) {
            if (apzFace[i] == nullptr)
                continue;
            if (ax_getidx(apzFace[i], &viFaceId[static_cast<size_t>(i)]) != 0)
                throw KxuRuntimeError("ax_getidx", __FILE__, __LINE__);
            vpzLive.push_back(apzFace[i]);
        }
        // Each edge is stored with its id before any deletion starts, because afterwards an id
        // could no longer be read from a stale pointer.
        std::vector<std::pair<int32_t, AX_ELEMENT*>> vzEdge;
        if (!vpzLive.empty()) {
            int nEdge = 0;
            KutAxBlock<AX_ELEMENT*> zEdge;
            if (ax_CollectAllEdgeInFaces(static_cast<int>(vpzLive.size()), vpzLive.data(), &nEdge, zEdge.Out()) != 0)
                throw KxuRuntimeError("ax_CollectAllEdgeInFaces", __FILE__, __LINE__);
            for (int i = 0; i < nEdge; ++i) {
                int32_t iId = -1;
                if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0)
                    throw KxuRuntimeError("ax_getidx", __FILE__, __LINE__);
                vzEdge.emplace_back(iId, zEdge[static_cast<size_t>(i)]);
            }
        }
        for (const auto& z : vzEdge) {
            // An earlier deletion in this loop may have removed this edge too; the lookup then
            // gives null and the edge is skipped.
            AX_ELEMENT* pzEdge = st_Again<ax_ckegid>(z.first, z.second);
            if (pzEdge == nullptr)
                continue;
            if (const int iRc = st_CheckAndRemoveDegenEdge(pzEdge))
                ax_Warn(acName, iRc, "st_CheckAndRemoveDegenEdge");
        }
        int nKept = 0;
        // Surviving faces are packed to the front of the same array. nKept never passes i, so no
        // slot is overwritten before it is read. With faces A, B, C and B deleted, the array
        // becomes A, C, null and the count 2.
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzFace = apzFace[i] != nullptr ? st_Again<ax_cmoxid>(viFaceId[static_cast<size_t>(i)],
                                                                             apzFace[i])
                                                       : nullptr;
            if (pzFace != nullptr) {
                // A deleted face comes back as null and drops out below, while a face whose
                // deletion failed keeps its pointer and stays in the array.
                if (const int iRc = st_RemoveEmptyFace(&pzFace))
                    ax_Warn(acName, iRc, "st_RemoveEmptyFace");
            }
            if (pzFace != nullptr)
                apzFace[nKept++] = pzFace;
        }
        // The tail still holds old pointers, some to deleted faces, so it is nulled up to the
        // original count.
        for (int i = nKept; i < nFace; ++i)
            apzFace[i] = nullptr;
        *pnFace = nKept;
        return 0;
    });
}
