/*
 * Splits one vertex into several by moving vertex-edge uses between vertex lists; the edges'
 * curves are not touched here. The shell and volume entry points run the same sequence and differ
 * only in the classifier they pass on. Uses of isolated edges are split off first, then the
 * classifier groups what is left on the vertex, and each group after the first goes to
 * ax_CreateUnSharedVertex, which copies the vertex and relinks the uses. The order matters because
 * the classifier works on the vertex as the isolated-edge step left it.
 */
#include "vuq_topology/wireframe_faces/ax_UnShareVertexInVolumes.h"

#include "vuq_topology/curve_projection/ax_ClassifyVtxEdgByRelatedVol.h"
#include "vuq_topology/wireframe_faces/st_UseGroups.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

using wftopo::ClassifyFunction;
using wftopo::UseGroups;

// Isolated edges at a vertex that face edges also use move to a vertex of
// their own, so that the grouping by shell sees face edges only.
int st_UnShareVertexWithIsoEdge(AX_ELEMENT* pzVertex, int* pbUnShared)
{
    static const char* const acName = "st_UnShareVertexWithIsoEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nVxe = 0;
        AX_ELEMENT** apzVxe = nullptr;
        if (ax_GetAllElement(pzVertex, AX_LIST_VERTEX_VXE, &nVxe, &apzVxe) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        // The uses are copied and the list array is freed at once, so none of the later returns
        // has to release it.
        std::vector<AX_ELEMENT*> vpzVxe;
        if (apzVxe != nullptr)
            vpzVxe.assign(apzVxe, apzVxe + nVxe);
        void* pv = apzVxe;
        ax_free(&pv);

        std::vector<AX_ELEMENT*> vpzIsolated;
        bool bFaceEdge = false;
        for (AX_ELEMENT* pzVxe : vpzVxe) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
                return ax_Fail(acName, 21, "ax_GetVxeEdge");
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
                return ax_Fail(acName, 22, "ax_GetEdgeFirstUvc");
            // An edge without a first UVC counts as isolated; one edge that has a UVC is enough to
            // make this a face vertex.
            if (pzUvc != nullptr)
                bFaceEdge = true;
            else
                vpzIsolated.push_back(pzVxe);
        }
        // Both kinds must be present. With 2 face-edge uses and 3 isolated ones, the 3 move
        // together; with 3 isolated ones alone, nothing moves.
        if (!bFaceEdge || vpzIsolated.empty())
            return 0;
        if (ax_CreateUnSharedVertex(pzVertex, static_cast<int>(vpzIsolated.size()), vpzIsolated.data(), nullptr) != 0)
            return ax_Fail(acName, 32, "ax_CreateUnSharedVertex");
        *pbUnShared = 1;
        return 0;
    });
}

int st_UnShareVertex(AX_ELEMENT* pzVertex, const UseGroups& zGroups, AX_ELEMENT** apzVertices)
{
    static const char* const acName = "st_UnShareVertex";
    if (apzVertices != nullptr)
        apzVertices[0] = pzVertex;
    // Group 0 stays on pzVertex, so 3 groups make 2 copies and the array reads original, copy 1,
    // copy 2.
    for (int i = 1; i < zGroups.m_nGroup; ++i) {
        AX_ELEMENT* pzNew = nullptr;
        if (ax_CreateUnSharedVertex(pzVertex, zGroups.m_anSize[i], zGroups.m_appzGroup[i], &pzNew) != 0)
            return ax_Fail(acName, 11, "ax_CreateUnSharedVertex");
        if (apzVertices != nullptr)
            apzVertices[i] = pzNew;
    }
    return 0;
}

int st_UnShareVertexInVolOrShl(AX_ELEMENT* pzVertex, ClassifyFunction pfClassify, int* pbUnShared, int* pnVertex,
                               AX_ELEMENT*** ppzVertices)
{
    static const char* const acName = "st_UnShareVertexInVolOrShl";
    if (pbUnShared == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbUnShared = 0;
    if (st_UnShareVertexWithIsoEdge(pzVertex, pbUnShared) != 0)
        return ax_Fail(acName, 10, "st_UnShareVertexWithIsoEdge");
    UseGroups zGroups;
    if (zGroups.Classify(pfClassify, pzVertex) != 0)
        return ax_Fail(acName, 11, "pUnShareVertexInVolOrShlFunc");
    // *pbUnShared may already be 1 here from the isolated-edge split, while the count and the
    // array stay unwritten.
    if (zGroups.m_nGroup < 2)
        return 0;
    AX_ELEMENT** apzVertices = nullptr;
    // The array is allocated before the first group moves, so running out of memory cannot leave
    // the groups half split.
    if (ppzVertices != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(zGroups.m_nGroup), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 12, "ax_calloc");
        apzVertices = static_cast<AX_ELEMENT**>(pv);
    }
    if (st_UnShareVertex(pzVertex, zGroups, apzVertices) != 0) {
        // Only the array is released; copies already made stay in the model with their uses.
        void* pv = apzVertices;
        ax_free(&pv);
        return ax_Fail(acName, 12, "st_UnShareVertex");
    }
    *pbUnShared = 1;
    if (pnVertex != nullptr)
        *pnVertex = zGroups.m_nGroup;
    if (ppzVertices != nullptr)
        *ppzVertices = apzVertices;
    return 0;
}

} // namespace

// The uses are expected to hang on pzVertex already: this is not checked, and only the first one
// decides the body.
int ax_CreateUnSharedVertex(AX_ELEMENT* pzVertex, int nVxe, AX_ELEMENT** apzVxe, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "ax_CreateUnSharedVertex";
    if (nVxe < 1 || apzVxe == nullptr)
        return ax_Fail(acName, 1, "Invalid input");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(apzVxe[0], &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetElementBody");
    _AX_BODY* pzCurrent = nullptr;
    // An unreadable current body counts as none, which makes the switch to pzBody below take
    // place.
    if (ax_GetCurrentBody(&pzCurrent) != 0)
        pzCurrent = nullptr;

    AX_ELEMENT* pzNew = nullptr;
    {
        // The copy is made in the body of the uses; the caller's current
        // body comes back on every way out of this scope.
        vuq::KelKeepCurrentBody zKeep;
        if (pzCurrent != pzBody && ax_SetCurrentBody(pzBody) != 0)
            return ax_Fail(acName, 13, "ax_SetCurrentBody");
        if (ax_CopyVertex(pzVertex, 0, nullptr, nullptr, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, 21, "ax_CopyVertex");
        if (ax_CopyNonAssemblyAttribute(pzVertex, pzNew) != 0)
            return ax_Fail(acName, 22, "ax_CopyNonAssemblyAttribute");
    }
    _AX_BODY* pzBack = nullptr;
    if (ax_GetCurrentBody(&pzBack) != 0)
        pzBack = nullptr;
    // A current body that did not come back is only warned about, because the copy exists by now
    // and the uses still have to move.
    if (pzBack != pzCurrent)
        ax_Warn(acName, 31, "ax_SetCurrentBody");

    for (int i = 0; i < nVxe; ++i) {
        int bEmpty = 0;
        // Each use leaves its old list before it joins the new one, so it is never linked to both
        // vertices.
        if (ax_RemoveFromList(apzVxe[i], AX_LIST_VERTEX_VXE, &bEmpty) != 0)
            return ax_Fail(acName, 41, "ax_RemoveFromList");
        if (ax_PushBack(apzVxe[i], pzNew, AX_LIST_VERTEX_VXE) != 0)
            return ax_Fail(acName, 42, "ax_PushBack");
    }
    if (ppzNew != nullptr)
        *ppzNew = pzNew;
    return 0;
}

int ax_UnShareVertexInShells(AX_ELEMENT* pzVertex, int* pbUnShared, int* pnVertex, AX_ELEMENT*** ppzVertices)
{
    return st_UnShareVertexInVolOrShl(pzVertex, ax_ClassifyVtxEdgByRelatedShl, pbUnShared, pnVertex, ppzVertices);
}

int ax_UnShareVertexInVolumes(AX_ELEMENT* pzVertex, int* pbUnShared, int* pnVertex, AX_ELEMENT*** ppzVertices)
{
    return st_UnShareVertexInVolOrShl(pzVertex, ax_ClassifyVtxEdgByRelatedVol, pbUnShared, pnVertex, ppzVertices);
}
