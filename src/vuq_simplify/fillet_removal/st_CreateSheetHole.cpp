/*
 * Records free edge loops as sheet-hole attributes, carries such holes over a change of the body,
 * and marks vertices that may be ignored. To carry holes over, the highest attribute id is read
 * first, later holes are wrapped in temporary element groups, and a hole is made again from each
 * group that lost it. Separately, vertices of a face are marked as ignorable and the marks are
 * removed from the whole body later. All state lives in attributes on the model, so the order of
 * these calls matters.
 */
#include "vuq_simplify/fillet_removal/st_CreateSheetHole.h"

#include "vuq_simplify/fillet_removal/sp_CreateSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_GetInfoSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/st_FilletRemovalSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

AX_ELEMENT* AsElement(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// The arrays of an edge-loop classification, freed on every way out.
struct st_EdgeLoops {
    // aapzEdge holds n edge arrays, and anSize[i] is the number of edges in aapzEdge[i].
    int n = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzEdge = nullptr;
    st_EdgeLoops() = default;
    // A copy would free the same arrays a second time.
    st_EdgeLoops(const st_EdgeLoops&) = delete;
    st_EdgeLoops& operator=(const st_EdgeLoops&) = delete;
    ~st_EdgeLoops()
    {
        // The inner arrays go first, because their pointers are read from the outer one.
        for (int i = 0; aapzEdge != nullptr && i < n; ++i)
            ax_free(reinterpret_cast<void**>(&aapzEdge[i]));
        ax_free(reinterpret_cast<void**>(&aapzEdge));
        ax_free(reinterpret_cast<void**>(&anSize));
    }
};

// Whether an edge at a candidate ignore vertex lets the vertex be ignored.
bool EdgeAllowsIgnore(AX_ELEMENT* pzEdge)
{
    // Carries the caller's name, so that warnings appear under the function that walks the face.
    static const char* const acName = "st_MarkIgnoreVtxInFace";
    AX_ELEMENT* pzCurve = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        AX_RAISE("ax_GetCurveDegenFlag");
    // A degenerate edge never holds the vertex, so this is decided before its work mark or uv
    // curves are looked at.
    if (iDegen != 0)
        return true;
    int bWork = 0;
    if (sp_IsFilletWorkEdge(pzEdge, &bWork) != 0) {
        // An edge whose mark cannot be read does not hold the vertex.
        ax_Warn(acName, 11, "sp_IsFilletWorkEdge");
        return true;
    }
    // A work edge holds its vertex even when it has a single uv curve, so this test must come
    // before the count.
    if (bWork != 0)
        return false;
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        AX_RAISE("ax_GetEdgeNumUvc");
    // One uv curve means a free edge. An edge shared by two faces has two and holds the vertex; an
    // edge with none holds it as well.
    return nUvc == 1;
}

} // namespace

// An empty edge list is no error and changes nothing. The edges are marked as work edges even if
// the hole attribute could not be made, and those marks later keep their vertices from being
// ignored by st_MarkIgnoreVtxInFace.
int st_CreateSheetHole(int nEdge, AX_ELEMENT** apzEdge)
{
    static const char* const acName = "st_CreateSheetHole";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (nEdge <= 0 || apzEdge == nullptr)
            return 0;
        // A loop whose hole or marks fail stays an unfilled free loop, which
        // the caller's checks still see.
        if (sp_CreateSheetHoleAttr(nEdge, apzEdge, nullptr) != 0)
            ax_Warn(acName, 11, "sp_CreateSheetHoleAttr");
        for (int i = 0; i < nEdge; ++i) {
            if (apzEdge[i] != nullptr && sp_MarkFilletWorkEdge(apzEdge[i], 1) != 0)
                ax_Warn(acName, 12, "sp_MarkFilletWorkEdge");
        }
        return 0;
    });
}

// Raises *piMaxId to the highest sheet-hole id in the body. The value is input as well as output,
// so the caller must set it first; on an error it stays as it was.
int st_GetSheetHoleMaxId(_AX_BODY* pzBody, int32_t* piMaxId)
{
    static const char* const acName = "st_GetSheetHoleMaxId";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr || piMaxId == nullptr)
            return ax_Fail(acName, 3, "NULL pointer");
        st_OwnedAxArray<AX_ELEMENT*> zAttr;
        int nAttr = 0;
        if (ax_GetAllAttributeTypeOwner(AsElement(pzBody), SP_ATTR_SHEET_HOLE, &nAttr, zAttr.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
        // Starting from 40, holes with ids 12, 57 and 33 give 57; a body without holes leaves 40.
        int32_t iMax = *piMaxId;
        for (int i = 0; zAttr.Get() != nullptr && i < nAttr; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zAttr[i], &iId) != 0)
                return ax_Fail(acName, 12, "ax_getidx");
            if (iId > iMax)
                iMax = iId;
        }
        *piMaxId = iMax;
        return 0;
    });
}

// Appends one temporary group for each sheet hole whose id is above iMaxId. Groups already in the
// array are kept, so the count and the array must be initialised; a null array is accepted only
// with a count of 0.
int st_CreateTempAttrForSheetHole(_AX_BODY* pzBody, int32_t iMaxId, int* pnGroup, AX_ELEMENT*** papzGroup)
{
    static const char* const acName = "st_CreateTempAttrForSheetHole";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr || pnGroup == nullptr || papzGroup == nullptr || *pnGroup < 0 ||
            (*pnGroup > 0 && *papzGroup == nullptr))
            return ax_Fail(acName, 3, "NULL pointer");
        st_OwnedAxArray<AX_ELEMENT*> zAttr;
        int nAttr = 0;
        if (ax_GetAllAttributeTypeOwner(AsElement(pzBody), SP_ATTR_SHEET_HOLE, &nAttr, zAttr.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
        for (int i = 0; zAttr.Get() != nullptr && i < nAttr; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zAttr[i], &iId) != 0)
                return ax_Fail(acName, 12, "ax_getidx");
            // With iMaxId 57, the hole with id 57 counts as old and is skipped, while 58 gets a
            // group.
            if (iId <= iMaxId)
                continue;
            st_OwnedAxArray<AX_ELEMENT*> zEdge;
            int nEdge = 0;
            if (sp_GetInfoSheetHoleAttr(zAttr[i], &nEdge, zEdge.Out()) != 0)
                return ax_Fail(acName, 13, "sp_GetInfoSheetHoleAttr");
            const int nOld = *pnGroup;
            // Grows the array by one slot before the group exists. If making the group fails, the
            // array is one slot longer than the count says, and the caller still has to free it,
            // even at a count of 0.
            if (ax_realloc(static_cast<size_t>(nOld), sizeof(AX_ELEMENT*), static_cast<size_t>(nOld) + 1,
                           reinterpret_cast<void**>(papzGroup)) != 0)
                return ax_Fail(acName, 14, "ax_realloc");
            AX_ELEMENT* pzGroup = nullptr;
            if (ax_CreateTempElementGroup(nEdge, zEdge.Get(), &pzGroup) != 0 || pzGroup == nullptr)
                return ax_Fail(acName, 15, "ax_CreateTempElementGroup");
            // The count grows only with a group in its slot, so the caller
            // deletes exactly the groups made.
            (*papzGroup)[nOld] = pzGroup;
            *pnGroup = nOld + 1;
        }
        return 0;
    });
}

// Makes the sheet hole of a group again when its edges still form one closed free loop. Groups
// that no longer qualify are skipped without an error; holes made before a failure remain.
int st_RestoreSheetHoleAttr(int nGroup, AX_ELEMENT* const* apzGroup)
{
    static const char* const acName = "st_RestoreSheetHoleAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (nGroup < 0 || (nGroup > 0 && apzGroup == nullptr))
            return ax_Fail(acName, 3, "NULL pointer");
        for (int i = 0; i < nGroup; ++i) {
            st_OwnedAxArray<AX_ELEMENT*> zElm;
            int nElm = 0;
            if (apzGroup[i] == nullptr)
                continue;
            if (ax_GetAttrAllElements(apzGroup[i], &nElm, zElm.Out()) != 0)
                return ax_Fail(acName, 11, "ax_GetAttrAllElements");
            if (nElm <= 0 || zElm.Get() == nullptr)
                continue;
            st_OwnedAxArray<AX_ELEMENT*> zHole;
            int nHole = 0;
            // Only the first element is asked. If it already belongs to a hole, the attribute
            // survived and a second one would be a duplicate.
            if (ax_GetElmRelatedAttribute(zElm[0], SP_ATTR_SHEET_HOLE, &nHole, zHole.Out()) != 0)
                return ax_Fail(acName, 12, "ax_GetElmRelatedAttribute");
            if (nHole > 0)
                continue;
            st_EdgeLoops zLoops;
            if (ax_ClassifyEdgesIntoEdgeLoops(nElm, zElm.Get(), 1, &zLoops.n, &zLoops.anSize, &zLoops.aapzEdge) != 0)
                return ax_Fail(acName, 13, "ax_ClassifyEdgesIntoEdgeLoops");
            // Edges that fall into two or more loops cannot be described by one hole, so the group
            // is dropped.
            if (zLoops.n != 1 || zLoops.anSize == nullptr || zLoops.aapzEdge == nullptr)
                continue;
            // An open chain, or a loop with edges of the group left over, is
            // no hole: a hole over it would claim edges that bound nothing.
            int nInLoop = 0;
            // Degenerate edges are left out of the expected length. Of five edges with one
            // degenerate, nInLoop is 4: a loop of 4 passes, a loop of 3 leaves an edge over and is
            // rejected.
            for (int j = 0; j < nElm; ++j)
                nInLoop += Ax_IsEdgeDegenCurve(zElm[j]) ? 0 : 1;
            if (zLoops.anSize[0] != nInLoop)
                continue;
            bool bFree = true;
            // Every edge must have exactly one uv curve. A second one means that another face now
            // uses the edge, so the loop is no longer open there.
            for (int j = 0; bFree && j < zLoops.anSize[0]; ++j) {
                int nUvc = 0;
                if (ax_GetEdgeNumUvc(zLoops.aapzEdge[0][j], &nUvc) != 0)
                    return ax_Fail(acName, 14, "ax_GetEdgeNumUvc");
                bFree = nUvc == 1;
            }
            // The hole gets all elements of the group, including the degenerate edges that the
            // loop comparison left out.
            if (bFree && sp_CreateSheetHoleAttr(nElm, zElm.Get(), nullptr) != 0)
                return ax_Fail(acName, 15, "sp_CreateSheetHoleAttr");
        }
        return 0;
    });
}

// Marks the vertices of the face's first loop at which every edge allows it. Other loops of the
// face are not visited, and a face without a loop is left alone.
int st_MarkIgnoreVtxInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_MarkIgnoreVtxInFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzFace != nullptr);
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        if (pzLoop == nullptr)
            return 0;
        st_OwnedAxArray<AX_ELEMENT*> zUvc;
        int nUvc = 0;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetAllElement");
        // Looking only at the last vertex of each uv curve is enough, since in a closed loop the
        // end of one curve is the start of the next.
        for (int i = 0; zUvc.Get() != nullptr && i < nUvc; ++i) {
            int iDir = 0;
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzLast = nullptr;
            double adStart[3], adEnd[3];
            if (ax_GetUvcInfoInLoop(zUvc[i], &iDir, &pzEdge, &pzFirst, &pzLast, adStart, adEnd) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");
            if (pzLast == nullptr)
                continue;
            st_OwnedAxArray<AX_ELEMENT*> zEdge;
            int nEdge = 0;
            if (ax_GetVertexAllEdge(pzLast, &nEdge, zEdge.Out()) != 0)
                AX_RAISE("ax_GetVertexAllEdge");
            // A single edge that refuses settles it. With a free, a degenerate and a shared edge,
            // the results are true, true and false, and the vertex stays unmarked.
            bool bIgnore = true;
            for (int j = 0; bIgnore && zEdge.Get() != nullptr && j < nEdge; ++j)
                bIgnore = EdgeAllowsIgnore(zEdge[j]);
            if (bIgnore)
                KelElementMarkerAttr::MarkElement(pzLast, SP_ATTR_IGNORE_VERTEX);
        }
        return 0;
    });
}

// Removes the ignore marks from the whole body, not just from one face. An attribute that cannot
// be read or deleted gives a warning and the walk goes on, so a return of 0 does not prove that
// every mark is gone.
int st_UnmarkIgnorVtxInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_UnmarkIgnorVtxInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        st_OwnedAxArray<AX_ELEMENT*> zAttr;
        int nAttr = 0;
        if (ax_GetBodyAllAttribute(pzBody, &nAttr, zAttr.Out()) != 0)
            AX_RAISE("ax_GetBodyAllAttribute");
        for (int i = 0; zAttr.Get() != nullptr && i < nAttr; ++i) {
            int iType = 0;
            if (ax_GetAttrType(zAttr[i], &iType) != 0) {
                ax_Warn(acName, 11, "ax_GetAttrType");
                continue;
            }
            if (iType != SP_ATTR_IGNORE_VERTEX)
                continue;
            st_OwnedAxArray<AX_ELEMENT*> zElm;
            int nElm = 0;
            KelElementMarkerAttr::GetAttrInfo(zAttr[i], SP_ATTR_IGNORE_VERTEX, &nElm, zElm.Out());
            // A mark without elements is deleted too, as it no longer refers to anything.
            bool bDelete = nElm <= 0 || zElm.Get() == nullptr;
            if (!bDelete) {
                char cType = 0;
                if (ax_GetElementType(zElm[0], &cType) != 0)
                    AX_RAISE("ax_GetElementType");
                // The first element decides: a mark of this type that sits on something other than
                // a vertex is kept.
                bDelete = cType == AX_TYPE_VERTEX;
            }
            // ax_delatr takes the address of a pointer, so it gets a local copy and the entry in
            // the array stays untouched.
            AX_ELEMENT* pzDelete = zAttr[i];
            if (bDelete && ax_delatr(&pzDelete) != 0)
                ax_Warn(acName, 12, "ax_delatr");
        }
        return 0;
    });
}
