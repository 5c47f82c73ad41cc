/*
 * Splits an edge between shells or volumes by moving groups of its UV curves onto copies of the
 * edge. Both public functions run the same path and differ in the classifier that forms the
 * groups. Group 0 stays on the given edge; for each later group an edge is copied in the body of
 * that group's first loop, and the group's UV curves are then moved to it. The output array is
 * built in a local pointer and reaches the caller after all groups have succeeded.
 */
#include "vuq_topology/wireframe_faces/ax_UnShareEdgeInVolumes.h"

#include "vuq_topology/curve_projection/ax_ClassifyUvcByRelatedVol.h"
#include "vuq_topology/wireframe_faces/st_UseGroups.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

using wftopo::ClassifyFunction;
using wftopo::UseGroups;

// A hook for edges on iso-parametric faces; nothing needs doing there yet.
int st_UnShareEdgeWithIsoFace(AX_ELEMENT* /*pzEdge*/)
{
    return 0;
}

// Makes one copy of the edge and moves the nUvc given UV curves to it. The first one must lie in a
// loop, since its loop decides the body of the copy.
int st_CreateUnSharedEdge(AX_ELEMENT* pzEdge, int nUvc, AX_ELEMENT** apzUvc, AX_ELEMENT** ppzNewEdge)
{
    static const char* const acName = "st_CreateUnSharedEdge";
    if (nUvc < 1 || apzUvc == nullptr)
        return ax_Fail(acName, 1, "Invalid input");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(apzUvc[0], &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcLoop");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzLoop, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 12, "ax_GetElementBody");
    // Remembered so that the check after the scope can tell whether the keeper really brought this
    // body back.
    _AX_BODY* pzCurrent = nullptr;
    if (ax_GetCurrentBody(&pzCurrent) != 0)
        return ax_Fail(acName, 13, "ax_GetCurrentBody");

    AX_ELEMENT* pzNew = nullptr;
    {
        // The copy is made in the loop's body; the caller's comes back on
        // every way out of this scope, before a failure is told.
        vuq::KelKeepCurrentBody zKeep;
        if (ax_SetCurrentBody(pzBody) != 0)
            return ax_Fail(acName, 14, "ax_SetCurrentBody");
        if (ax_CopyEdge(pzEdge, 0, nullptr, 1, nullptr, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, 21, "ax_CopyEdge");
        if (ax_CopyRelationsOfAttribute(pzEdge, pzNew) != 0)
            return ax_Fail(acName, 22, "ax_CopyRelationsOfAttribute");
    }
    _AX_BODY* pzBack = nullptr;
    if (ax_GetCurrentBody(&pzBack) != 0 || pzBack != pzCurrent)
        return ax_Fail(acName, 31, "ax_SetCurrentBody");

    // The UV curves move after the copy is complete, so a failed copy leaves them on the original
    // edge. Each is taken out of the old edge's list before it joins the new one.
    for (int i = 0; i < nUvc; ++i) {
        int bEmpty = 0;
        if (ax_RemoveFromList(apzUvc[i], AX_LIST_EDGE_UVC, &bEmpty) != 0)
            return ax_Fail(acName, 41, "ax_RemoveFromList");
        if (ax_PushBack(apzUvc[i], pzNew, AX_LIST_EDGE_UVC) != 0)
            return ax_Fail(acName, 42, "ax_PushBack");
    }
    if (ppzNewEdge != nullptr)
        *ppzNewEdge = pzNew;
    return 0;
}

// Starts at group 1 because group 0 keeps the original edge. With three groups the array becomes
// the edge, copy 1 and copy 2, so an index in it is also a group number.
int st_UnShareEdge(AX_ELEMENT* pzEdge, const UseGroups& zGroups, AX_ELEMENT*** ppzEdges)
{
    static const char* const acName = "st_UnShareEdge";
    AX_ELEMENT** apzEdges = nullptr;
    if (ppzEdges != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(zGroups.m_nGroup), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 1, "ax_calloc");
        apzEdges = static_cast<AX_ELEMENT**>(pv);
        apzEdges[0] = pzEdge;
        // The caller's from here, also after a later failure.
        *ppzEdges = apzEdges;
    }
    for (int i = 1; i < zGroups.m_nGroup; ++i) {
        AX_ELEMENT* pzNew = nullptr;
        // The inner code is not passed up; the caller sees 11 whichever step of the copy failed.
        if (st_CreateUnSharedEdge(pzEdge, zGroups.m_anSize[i], zGroups.m_appzGroup[i], &pzNew) != 0)
            return ax_Fail(acName, 11, "st_CreateUnSharedEdge");
        if (apzEdges != nullptr)
            apzEdges[i] = pzNew;
    }
    return 0;
}

int st_UnShareEdgeInVolOrShl(AX_ELEMENT* pzEdge, ClassifyFunction pfClassify, int* pbUnShared, int* pnEdge,
                             AX_ELEMENT*** ppzEdges)
{
    static const char* const acName = "st_UnShareEdgeInVolOrShl";
    if (pbUnShared == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbUnShared = 0;
    if (st_UnShareEdgeWithIsoFace(pzEdge) != 0)
        return ax_Fail(acName, 10, "st_UnShareEdgeWithIsoFace");
    UseGroups zGroups;
    if (zGroups.Classify(pfClassify, pzEdge) != 0)
        return ax_Fail(acName, 11, "pUnShareEdgeInVolOrShlFunc");
    // No group or a single one means nothing is shared across the border. That is a success, with
    // the flag left at 0 and the other outputs untouched.
    if (zGroups.m_nGroup < 2)
        return 0;
    AX_ELEMENT** apzEdges = nullptr;
    const int iRc = st_UnShareEdge(pzEdge, zGroups, ppzEdges != nullptr ? &apzEdges : nullptr);
    // The array may be partly filled here. It is freed and the caller's pointer is left alone, so
    // there is nothing for the caller to release after a failure.
    if (iRc != 0) {
        void* pv = apzEdges;
        ax_free(&pv);
        return ax_Fail(acName, 12, "st_UnShareEdge");
    }
    *pbUnShared = 1;
    if (pnEdge != nullptr)
        *pnEdge = zGroups.m_nGroup;
    if (ppzEdges != nullptr)
        *ppzEdges = apzEdges;
    return 0;
}

} // namespace

// Groups by shell, so two shells of one volume also get separate edges.
int ax_UnShareEdgeInShells(AX_ELEMENT* pzEdge, int* pbUnShared, int* pnEdge, AX_ELEMENT*** ppzEdges)
{
    return st_UnShareEdgeInVolOrShl(pzEdge, ax_ClassifyUvcByRelatedShl, pbUnShared, pnEdge, ppzEdges);
}

// Groups by volume: faces in different shells of one volume go on sharing an edge.
int ax_UnShareEdgeInVolumes(AX_ELEMENT* pzEdge, int* pbUnShared, int* pnEdge, AX_ELEMENT*** ppzEdges)
{
    return st_UnShareEdgeInVolOrShl(pzEdge, ax_ClassifyUvcByRelatedVol, pbUnShared, pnEdge, ppzEdges);
}
