/*
 * Splits a face along the intersection edges attached to it and puts the pieces in its place. It
 * first merges vertices that coincide on the surface, refits the edge curves if any vertex
 * vanished, and then reads the edge list again, since these edits can delete edges. The attribute
 * is removed before the division, and the original face is deleted only after its attributes and
 * uses have been copied to the pieces. Because edits can invalidate element pointers, vertices and
 * edges are carried across them as ids and looked up again.
 */
#include "vuq_topology/wireframe_faces/ax_DivideFaceByFFIEdgesIncludedInFace.h"

#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_topology/wireframe_faces/ax_MakeFacesEnclosedByEdges.h"
#include "vuq_topology/wireframe_faces/ax_MergeIdenticalVerticesIn2D.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/factory/ax_CreateFaceFromOuterLoop.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const char* const NAME = "ax_DivideFaceByFFIEdgesIncludedInFace";

std::vector<AX_ELEMENT*> st_FFIEdgesOf(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceFFIEdge",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceFFIEdge(pzFace, pn, papz); });
}

// Has to run before the edit it guards against, while the pointers still refer to live elements.
// The ids come back in the order of the input.
std::vector<int32_t> st_IdsOf(const std::vector<AX_ELEMENT*>& v)
{
    std::vector<int32_t> vId;
    for (AX_ELEMENT* pz : v) {
        int32_t iId = 0;
        if (ax_getidx(pz, &iId) != 0)
            AX_RAISE("ax_getidx");
        vId.push_back(iId);
    }
    return vId;
}

// Fits the curves of the edges at the vertices to them and deletes those
// that came out shorter than dTol. Edits can delete vertices and edges, so
// both are found again by id before each use.
int st_FitEdgeToVtxAndRemoveShortEdge(const double adTol[3], double dTol, int nVertex, AX_ELEMENT* const* apzVertex)
{
    return KXU_GUARD_RC("st_FitEdgeToVtxAndRemoveShortEdge", 99, [&] {
        const std::vector<int32_t> vVertexId = st_IdsOf(std::vector<AX_ELEMENT*>(apzVertex, apzVertex + nVertex));
        for (int32_t iVertexId : vVertexId) {
            // A vertex listed here may have been merged away while an earlier one was handled, in
            // which case there is nothing left to fit.
            AX_ELEMENT* pzVertex = st_FindById(iVertexId, ax_ckvxid);
            if (pzVertex == nullptr)
                continue;
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &nEdge, &apzEdge) != 0) {
                // The array goes to st_Take before the raise, which would otherwise leave it
                // behind; the count of 0 keeps its entries from being used.
                st_Take(0, apzEdge);
                AX_RAISE("ax_CollectAllNonDegenEdgesAroundVertex");
            }
            // The ids are taken before the first edge is edited, so deleting one edge cannot upset
            // the walk over the others. An edge with both ends among the vertices comes up once
            // from each end.
            for (int32_t iEdgeId : st_IdsOf(st_Take(nEdge, apzEdge))) {
                AX_ELEMENT* pzEdge = st_FindById(iEdgeId, ax_ckegid);
                if (pzEdge == nullptr)
                    continue;
                if (ax_AdjustCurveTerminalToVertex(adTol, 0, 0, 0, 0, pzEdge) != 0)
                    AX_RAISE("ax_AdjustCurveTerminalToVertex");
                // A collapsing curve merges the edge's vertices and may take
                // the edge with it.
                pzEdge = st_FindById(iEdgeId, ax_ckegid);
                if (pzEdge == nullptr)
                    continue;
                AX_ELEMENT* pzCurve = nullptr;
                if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeCurve");
                int iDegen = 0;
                if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                    AX_RAISE("ax_GetCurveDegenFlag");
                // Has to precede the geometry query, where a curve without geometry is treated as
                // an error.
                if (iDegen == 1)
                    continue;
                NW_CURVE* pzNbs = nullptr;
                if (ax_GetCurveGeometryPtr(pzCurve, &pzNbs) != 0 || pzNbs == nullptr)
                    AX_RAISE("ax_GetCurveGeometryPtr");
                int bShort = 0;
                if (gm_IsShortCurve(adTol, dTol, pzNbs, 1, -1.0, -1.0, &bShort, nullptr, nullptr) != 0)
                    AX_RAISE("gm_IsShortCurve");
                // The pointer is not used after the deletion; the next turn starts again from an
                // id.
                if (bShort != 0 && ax_DeleteOneShortEdge(&pzEdge, 1, 0) != 0)
                    AX_RAISE("ax_DeleteOneShortEdge");
            }
        }
        return 0;
    });
}

// The vertices of the FFI edges and then those of the face, each once.
std::vector<AX_ELEMENT*> st_CollectVertices(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>& vEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_CollectVerticesFromEdges(static_cast<int>(vEdge.size()), vEdge.data(), &n, &apz) != 0) {
        st_Take(0, apz);
        AX_RAISE("ax_CollectVerticesFromEdges");
    }
    std::vector<AX_ELEMENT*> vAll = st_Take(n, apz);
    // Both are reset so that a failure of the next call does not hand the first array to st_Take a
    // second time.
    n = 0;
    apz = nullptr;
    if (ax_GetFaceAllVertex(pzFace, 1, &n, &apz) != 0) {
        st_Take(0, apz);
        AX_RAISE("ax_GetFaceAllVertex");
    }
    const std::vector<AX_ELEMENT*> vFace = st_Take(n, apz);
    vAll.insert(vAll.end(), vFace.begin(), vFace.end());
    // The linear search keeps the order of first appearance, so the intersection edges' vertices
    // stay ahead of the face's. A set of pointers would order them by address instead.
    std::vector<AX_ELEMENT*> vVertex;
    for (AX_ELEMENT* pz : vAll)
        // An edge without a vertex at one end lists none there.
        if (pz != nullptr && std::find(vVertex.begin(), vVertex.end(), pz) == vVertex.end())
            vVertex.push_back(pz);
    return vVertex;
}

} // namespace

// Any raise or failed assertion inside the guard comes back as 99. A face without intersection
// edges skips the whole preparation, loses any empty attribute and returns 0 undivided.
int ax_DivideFaceByFFIEdgesIncludedInFace(double dTol, AX_ELEMENT* pzFace, int fCopyFaceUse)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        KXU_ASSERT(pzFace != 0);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");

        std::vector<AX_ELEMENT*> vEdge = st_FFIEdgesOf(pzFace);
        if (!vEdge.empty()) {
            const std::vector<AX_ELEMENT*> vVertex = st_CollectVertices(pzFace, vEdge);
            // Noted before the merge, because afterwards some of the pointers in vVertex may refer
            // to deleted vertices.
            std::vector<int32_t> vVertexId;
            for (AX_ELEMENT* pz : vVertex) {
                int32_t iId = 0;
                if (ax_getidx(pz, &iId) != 0)
                    return ax_Fail(NAME, 99, "ax_getidx");
                vVertexId.push_back(iId);
            }

            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            // The surface is passed along because closeness is judged on it and not in space. With
            // dTol 0.01, a vertex 0.02 straight above a corner of a planar face is too far away in
            // space, but falls onto the corner once projected.
            if (ax_MergeIdenticalVerticesIn2D(dTol, static_cast<int>(vVertex.size()), vVertex.data(), pzSurface) != 0)
                AX_RAISE("ax_MergeIdenticalVerticesIn2D");

            // The vertices that survived the merge, found by looking up every noted id.
            std::vector<AX_ELEMENT*> vLeft;
            for (int32_t iId : vVertexId)
                if (AX_ELEMENT* pz = st_FindById(iId, ax_ckvxid))
                    vLeft.push_back(pz);
            // Fewer survivors than before means that something merged. A wire across a square with
            // 8 vertices brings 2 of its own, and if both merge, 8 of 10 are left and the curves
            // are refitted. If all survive, no end has moved, so the fitting and its search for
            // short edges are skipped.
            if (!vLeft.empty() && vLeft.size() < vVertex.size() &&
                st_FitEdgeToVtxAndRemoveShortEdge(adTol, dTol, static_cast<int>(vLeft.size()), vLeft.data()) != 0)
                return ax_Fail(NAME, 99, "st_FitEdgeToVtxAndRemoveShortEdge");

            if (ax_CleanFaceFFIEdgeRelation(pzFace) != 0)
                AX_RAISE("ax_CleanFaceFFIEdgeRelation");
            // The list gathered at the start may name edges deleted since, so it is replaced here
            // and the old pointers are not used again.
            vEdge = st_FFIEdgesOf(pzFace);
        }
        // Done before the division and the attribute copy, so the pieces do not inherit the list
        // of edges that made them. It also stands outside the block above, so that an attribute
        // with an empty list goes too.
        ax_ClearFaceFFIEdge(pzFace);
        if (vEdge.empty())
            return 0;

        std::vector<AX_ELEMENT*> vNew;
        if (ax_DivideFaceByEdgesIncludedInFace(adTol, dTol, pzFace, static_cast<int>(vEdge.size()), vEdge.data(),
                                               &vNew) != 0)
            AX_RAISE("ax_DivideFaceByEdgesIncludedInFace");
        // A division that gave nothing must not cost the face.
        if (vNew.empty())
            return 0;
        // A failure here only leaves a warning, since the pieces already exist and the remaining
        // steps can still be carried out on them.
        for (AX_ELEMENT* pzNew : vNew)
            if (ax_CleanAllTouchingLoopsInFace2(0, pzNew, nullptr, nullptr) != 0)
                ax_Warn(NAME, 99, "ax_CleanAllTouchingLoopsInFace2");
        for (AX_ELEMENT* pzNew : vNew)
            if (ax_CopyNonAssemblyAttribute(pzFace, pzNew) != 0)
                AX_RAISE("ax_CopyNonAssemblyAttribute");
        // Only the low byte counts: 0x100 copies no uses, while 0x001 and 0x101 do.
        if ((fCopyFaceUse & 0xff) != 0)
            for (AX_ELEMENT* pzNew : vNew)
                if (ax_CopyFaceAllTFace(pzFace, pzNew) != 0)
                    AX_RAISE("ax_CopyFaceAllTFace");
        // Comes last because the old face is the source of both copies above.
        ax_dlfcal(1, pzFace);
        return 0;
    });
}
